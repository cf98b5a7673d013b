#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// A button that applies one language.
class ChangeLanguageScript : public Component {
public:
    static void Describe(Schema<ChangeLanguageScript>& schema);

    void ChangeLanguage();

private:
    std::string language;
};

}  // namespace gp
