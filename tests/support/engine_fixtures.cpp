#include "tests/support/engine_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace {

bool CreateParentFolder(std::string_view path) {
    const std::string fullPath = engine::FullPath(path);
    return engine::CreateFolder(fullPath.substr(0, fullPath.rfind('/')));
}

}  // namespace

void engine::PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

void engine::PrintTo(const Point& point, std::ostream* out) { *out << fmt::format("({}, {})", point.x, point.y); }

void engine::PrintTo(const Size& size, std::ostream* out) { *out << fmt::format("{} x {}", size.width, size.height); }

void engine::PrintTo(const Box& box, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", box.width, box.height, box.x, box.y);
}

EngineTest::EngineTest(autoplay::Display display, std::optional<engine::Size> window)
    : driver({.display = display, .height = 960, .window = window, .resourceFolder = resources.Path()}) {}

void EngineTest::AddFile(std::string_view path, std::string_view contents) {
    ASSERT_TRUE(CreateParentFolder(path) && engine::WriteFile(path, engine::AsBytes(contents)));
}

void EngineTest::AddPicture(std::string_view path, const engine::Picture& picture) {
    ASSERT_TRUE(CreateParentFolder(path) && engine::SavePng(picture, path));
}

void LinkToBakedFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& baked : fs::recursive_directory_iterator(engine::ResourceFolder())) {
        const fs::path link = folder / baked.path().lexically_relative(engine::ResourceFolder());
        if (baked.is_directory()) {
            fs::create_directory(link);
        } else {
            fs::create_symlink(baked.path(), link);
        }
    }
}

testing::AssertionResult IsNear(engine::Pixel actual, engine::Pixel expected, int tolerance) {
    const int difference = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                     std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (difference <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}
