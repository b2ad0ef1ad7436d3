/// Writes the bundles that the content's "bundles.json" describes, and both manifests.
#pragma once

#include <string>

namespace Pack {

/// A bundle whose files have not changed is left alone, and one that is no longer described is
/// removed. Throws when the description is wrong or a file cannot be written.
void WriteBundles(const std::string& packageFolder);

} // namespace Pack
