/// How freed memory goes back to the system.
#pragma once

namespace Engine::Memory {

/// Keeps freed memory for the next allocations instead of handing it back at once: the software
/// rasteriser frees and allocates megabytes of triangle bins in every frame.
void KeepFreed();

/// Hands back every free page, for a moment such as a scene change when much has been freed at
/// once and the next frames will not take it all again.
void ReturnFreed();

} // namespace Engine::Memory
