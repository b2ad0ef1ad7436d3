#include "engine/core/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

void Memory::KeepFreed() {
#ifdef __GLIBC__
    // By default the C library trims the top of the heap as soon as 128 KiB lie free there, and
    // faulting the bins in again takes longer than all the rest of a frame.
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
    // Larger blocks, such as decoded pictures and whole files, are mapped apart, and leave no
    // holes behind when they go.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

void Memory::ReturnFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Engine
