/// A mark on a field, for an inspector: hide the field depending on a boolean one beside it. It
/// does nothing while the game runs.
#pragma once

#include <string>

namespace Zandrel::Orvo {

struct ConditionalHideAttribute {
    std::string SourceFieldName;
    bool Reversed = false;
};

} // namespace Zandrel::Orvo
