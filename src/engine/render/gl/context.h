/// A GL context for programs that have no window.
#pragma once

namespace Engine::Gl {

/// Makes an ES 3.0 context current unless one is. Throws when the machine has none to give.
void EnsureContext();

} // namespace Engine::Gl
