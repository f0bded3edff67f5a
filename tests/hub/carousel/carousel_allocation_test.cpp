// The strip's per-frame update must not allocate: a frame tick of the carousel, dragging or gliding, is
// counted here with a replacement of the global operator new (counting only while a test asks for it).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "carousel_fixture.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

namespace {
void* counted(std::size_t size) noexcept {
    if (gCounting) ++gAllocations;
    return std::malloc(size ? size : 1);
}
}  // namespace

// Every plain form is replaced, so each new meets its own delete.
void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace hub_test {
namespace {

TEST_F(CarouselTest, FrameTicksOfTheStripAllocateNothing) {
    CarouselFrame& hub = enter();
    setStripX(-2000);
    stage->press(600, 400);
    for (int i = 0; i < 3; ++i) stage->frameTick();  // warm-up: reused buffers reach their size
    long counted = 0;
    auto count = [&](auto&& step) {
        gAllocations = 0;
        gCounting = true;
        step();
        gCounting = false;
        counted += gAllocations;
    };
    for (int i = 0; i < 20; ++i) {
        stage->move(600 - 10.0 * i, 400);
        count([&] { stage->frameTick(); });
    }
    stage->release(400, 400);
    EXPECT_NE(hub.carousel->velocity.x, 0);
    for (int i = 0; i < 20; ++i) count([&] { stage->frameTick(); });
    EXPECT_EQ(counted, 0);
    EXPECT_LT(stripX(), -2000);  // the strip did move
}

}  // namespace
}  // namespace hub_test
