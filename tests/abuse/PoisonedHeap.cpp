// There is no address sanitizer for this target. Freed memory is overwritten instead, so that using it
// crashes.
#include <malloc.h>

#include <cstring>
#include <new>

void* operator new(size_t size) {
    if (void* block = malloc(size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    if (block) std::memset(block, 0xDD, _msize(block));
    free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }
