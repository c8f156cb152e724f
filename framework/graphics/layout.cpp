/*
 * Reads a designed screen from a binary file, fits its elements to the board and draws or looks
 * them up. The file is parsed completely into a Design first, and only a sound one replaces the
 * current contents. Pictures are loaded next, whole or cut into atlas pieces, and then each
 * element is fitted and linked to its image by name. Elements point at handles inside the image
 * records, and atlas pieces are built on their atlas, so all three collections live and are
 * cleared together.
 */
#include "framework/graphics/layout.h"

#include <algorithm>
#include <optional>

#include "engine/bytes.h"
#include "engine/log.h"
#include "framework/files/file.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/graphics/resource_files.h"
#include "framework/scene/board.h"
#include "framework/util/linked_list.h"
#include "framework/util/strings.h"

// Elements keep the address of handle, so a record must not move. Each therefore has its own
// allocation, and namedImages_ may grow freely.
struct Layout::ImageRecord {
    std::string name;
    std::unique_ptr<PCImage> image;
    // Initialized from the member above, so it must stay declared after image.
    PCImage* handle = image.get();
};

namespace {

constexpr int kMaxImageName = 255;
constexpr int kMaxElementName = 63;
constexpr int kMaxElementText = 70;
constexpr int kMaxCoordinate = 32767;  // Keeps the fitting arithmetic within 32 bits.
constexpr size_t kIntSize = 4;

// A layout file as it was designed.
struct Design {
    struct Entry {
        std::string imageName;
        LayoutElement element;
    };

    int width = 0;
    int height = 0;
    std::vector<std::string> pictures;
    std::vector<Entry> entries;
};

// A value out of range marks the reader as failed and yields the lower bound, so parsing can run
// on to the single check at the end of ReadDesign. For width and height that bound is 1, as the
// fitting divides by them.
int ReadWithin(engine::ByteReader& reader, int least, int most) {
    const int value = reader.ReadI32();
    if (value >= least && value <= most) return value;
    reader.Fail();
    return least;
}

std::string ReadString(engine::ByteReader& reader, int maxLength) {
    return reader.ReadText(ReadWithin(reader, 0, maxLength));
}

// Guides only help the designer.
void SkipGuides(engine::ByteReader& reader) { reader.Skip(reader.ReadCount(kIntSize) * kIntSize); }

// The reads follow the order of the fields in the file and must not be rearranged.
Design::Entry ReadEntry(engine::ByteReader& reader) {
    Design::Entry entry{ReadString(reader, kMaxImageName)};
    LayoutElement& element = entry.element;
    element.x = ReadWithin(reader, -kMaxCoordinate, kMaxCoordinate);
    element.y = ReadWithin(reader, -kMaxCoordinate, kMaxCoordinate);
    element.name = ReadString(reader, kMaxElementName);
    element.unnamed = element.name.empty();
    element.text = ReadString(reader, kMaxElementText);
    return entry;
}

std::optional<Design> ReadDesign(std::string_view path) {
    const FileHandle file = s3eFileOpen(Board::GetResourceFolder() + std::string(path), "rb");
    if (!file) return std::nullopt;
    engine::ByteReader reader(engine::AsBytes(file->Unread()));

    Design design;
    design.width = ReadWithin(reader, 1, kMaxCoordinate);
    design.height = ReadWithin(reader, 1, kMaxCoordinate);
    SkipGuides(reader);
    SkipGuides(reader);
    design.pictures.resize(reader.ReadCount(kIntSize));
    for (std::string& picture : design.pictures) picture = ReadString(reader, kMaxImageName);
    // Even with empty strings an entry takes five ints: three string lengths, x and y.
    design.entries.resize(reader.ReadCount(5 * kIntSize));
    for (Design::Entry& entry : design.entries) entry = ReadEntry(reader);
    // One failed read anywhere rejects the whole design.
    if (!reader.Ok()) return std::nullopt;
    return design;
}

// Stretching wins if both flags are set. On a board 1024 wide, x 100 of a 480 wide design becomes
// 213 when stretched and 372 when centred.
int FitX(int x, const Design& design, int flags) {
    if (flags & kLayoutStretchX) return Board::mWidth * x / design.width;
    if (flags & kLayoutCenterX) return x + (Board::mWidth - design.width) / 2;
    return x;
}

// Centring here also scales by the width ratio, which keeps the proportions of a design stretched
// in x. On a 1024 by 768 board, a 480 by 320 design is 682 high, so y 100 becomes 213 + 43 = 256.
int FitY(int y, const Design& design, int flags) {
    if (flags & kLayoutStretchY) return Board::mHeight * y / design.height;
    if (!(flags & kLayoutCenterY)) return y;
    const int scaledHeight = Board::mWidth * design.height / design.width;
    return Board::mWidth * y / design.width + (Board::mHeight - scaledHeight) / 2;
}

bool ResourceExists(std::string_view path) {
    return s3eFileCheckExists(Board::GetResourceFolder() + std::string(path));
}

}  // namespace

Layout::Layout() = default;

Layout::Layout(std::string_view path, int flags, bool loadImages) { LoadLayout(path, flags, loadImages); }

Layout::~Layout() = default;

// A failed read returns before DisposeLayout, so the previous layout stays usable. A missing
// picture is only logged, and the load still succeeds.
bool Layout::LoadLayout(std::string_view path, int flags, bool loadImages) {
    std::optional<Design> design = ReadDesign(path);
    if (!design) {
        LogMissing(fmt::format("or damaged layout {}", path));
        return false;
    }

    DisposeLayout();
    if (loadImages) {
        for (const std::string& picture : design->pictures) LoadImage(GetPath(path) + picture);
    }
    for (auto& [imageName, element] : design->entries) {
        // Pictures must already be loaded at this point. FindImageWithName is asked first because
        // it logs a missing name, which FindImageInfoWithName does not.
        if (loadImages && !imageName.empty() && FindImageWithName(imageName)) {
            element.image = FindImageInfoWithName(imageName);
        }
        element.x = FitX(element.x, *design, flags);
        element.y = FitY(element.y, *design, flags);
        elements_.push_back(std::move(element));
    }
    loaded_ = true;
    return true;
}

// A picture with an .xml file beside it is registered piece by piece under the names of the
// pieces; one without is registered under its whole path. Those are the names that lookups have to
// match.
bool Layout::LoadImage(std::string_view path) {
    if (!ResourceExists(path)) {
        LogMissing(fmt::format("layout picture {}", path));
        return false;
    }

    auto picture = std::make_unique<PCImage>(path);
    const std::string description = RemoveFileEnding(path) + ".xml";
    if (!ResourceExists(description)) {
        AddNamedImage(path, std::move(picture));
        return true;
    }

    picture->LoadAtlas(description);
    int index = 0;
    for (const AtlasPiece& piece : picture->GetAtlasPieces()) {
        AddNamedImage(piece.name, std::make_unique<PCImage>(picture.get(), index++));
    }
    // The pieces were made from a pointer to this picture, so it is kept as long as they are.
    // Moving the unique_ptr does not change the address.
    atlases_.push_back(std::move(picture));
    return true;
}

void Layout::AddNamedImage(std::string_view name, std::unique_ptr<PCImage> image) {
    namedImages_.push_back(std::make_unique<ImageRecord>(std::string(name), std::move(image)));
}

// Clears users before what they point to: elements, then images, then atlases.
void Layout::DisposeLayout() {
    elements_.clear();
    namedImages_.clear();
    atlases_.clear();
    loaded_ = false;
}

// Returns the first match if names repeat, or -1 after logging. GetElement turns that -1 into
// null.
int Layout::FindElement(std::string_view name) const {
    const auto found = std::ranges::find(elements_, name, &LayoutElement::name);
    if (found != elements_.end()) return static_cast<int>(found - elements_.begin());
    LogMissing(fmt::format("ERROR: Layout element {} not found", name));
    return -1;
}

LayoutElement* Layout::GetElement(std::string_view name) { return GetElement(FindElement(name)); }

// The pointer leads into elements_, so it is dead after DisposeLayout or a successful LoadLayout.
LayoutElement* Layout::GetElement(int index) {
    return index >= 0 && index < std::ssize(elements_) ? &elements_[index] : nullptr;
}

const LayoutElement& Layout::Element(std::string_view name) const {
    // One shared empty element stands in for a missing name, so the returned reference is valid
    // even then.
    static const LayoutElement kEmpty;
    const int index = FindElement(name);
    return index < 0 ? kEmpty : elements_[index];
}

// Appends to whatever the list already holds; the elements still belong to the layout.
void Layout::GetUnnamedElements(LinkedList<LayoutElement*>& list) {
    for (LayoutElement& element : elements_) {
        if (element.unnamed) list.Append(&element);
    }
}

PCImage* Layout::FindImageWithName(std::string_view name) const {
    if (PCImage** handle = FindImageInfoWithName(name)) return *handle;
    LogMissing(fmt::format("ERROR: Image {} not found", name));
    return nullptr;
}

// Hands out the address of the handle, so storing another image there changes it for each element
// linked to that record.
PCImage** Layout::FindImageInfoWithName(std::string_view name) const {
    const auto found = std::ranges::find(namedImages_, name, &ImageRecord::name);
    return found == namedImages_.end() ? nullptr : &(*found)->handle;
}

// Shifts add up over calls: moving by 5 twice moves by 10.
void Layout::Translate(int dx, int dy) {
    for (LayoutElement& element : elements_) {
        element.x += dx;
        element.y += dy;
    }
}

// Draws in file order, so later entries cover earlier ones.
void Layout::Draw(Graphics* g) const {
    for (const LayoutElement& element : elements_) g->DrawImage(element.Image(), element.x, element.y);
}

void Layout::DrawUnnamed(Graphics* g) const {
    for (const LayoutElement& element : elements_) {
        if (element.unnamed) g->DrawImage(element.Image(), element.x, element.y);
    }
}
