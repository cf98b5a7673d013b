#pragma once

#include <string>
#include <vector>

namespace gp {

class GamePlayManager;
struct XmlElement;

/// One condition of a rule: a question about the flags or the inventory bar.
struct GPCondition {
    enum ConditionType { CN_None, CN_InSlot, CN_InRepo, CN_Collected, CN_IsFlag };

    static GPCondition Read(const XmlElement& element);
    bool Check(const GamePlayManager& engine) const;
    std::string Description() const;

    ConditionType type = CN_None;
    std::vector<std::string> param;
    bool invers = false;
};

}  // namespace gp
