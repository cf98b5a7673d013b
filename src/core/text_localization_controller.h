#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// Makes its object's text show the text of a key.
class TextLocalizationController : public Component {
public:
    static void Describe(Schema<TextLocalizationController>& schema);

    void Reload();

    std::string key;

private:
    void OnStart() override;
};

}  // namespace gp
