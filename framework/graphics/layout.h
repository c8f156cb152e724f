#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Graphics;
class PCImage;
template <typename T>
class LinkedList;

// How a layout's designed positions are fitted to the screen. Stretching an axis wins over centring it.
enum LayoutFlags {
    kLayoutStretchX = 1,
    kLayoutStretchY = 2,
    kLayoutCenterX = 4,
    kLayoutCenterY = 8,  // Scales y by the ratio of the widths, then centres.
    kLayoutStretched = kLayoutStretchX | kLayoutStretchY,
    kLayoutCentered = kLayoutCenterX | kLayoutCenterY,
};

// A named position on a screen (the top left of its image, if it has one).
struct LayoutElement {
    PCImage* Image() const { return image ? *image : nullptr; }

    PCImage** image = nullptr;
    int x = 0;
    int y = 0;
    std::string name;
    bool unnamed = true;
    std::string text;
};

// A screen's design: its elements and the pictures that they show, which the layout owns.
class Layout {
public:
    Layout();
    Layout(std::string_view path, int flags, bool loadImages = true);
    ~Layout();

    // A missing or damaged file gives false and leaves the layout as it was.
    bool LoadLayout(std::string_view path, int flags, bool loadImages = true);
    // Adds a picture under its path or, if it is an atlas, its pieces under their names.
    bool LoadImage(std::string_view path);
    void DisposeLayout();
    bool IsLoaded() const { return loaded_; }

    // Null when there is no such element.
    LayoutElement* GetElement(std::string_view name);
    LayoutElement* GetElement(int index);
    // What screens use: a missing element is logged and stands at (0, 0) without an image.
    const LayoutElement& Element(std::string_view name) const;
    void GetUnnamedElements(LinkedList<LayoutElement*>& list);

    PCImage* FindImageWithName(std::string_view name) const;
    // The image's handle, for buttons and particles; null, without a message, when there is none.
    PCImage** FindImageInfoWithName(std::string_view name) const;

    void Translate(int dx, int dy);
    void Draw(Graphics* g) const;
    void DrawUnnamed(Graphics* g) const;

private:
    struct ImageRecord;

    int FindElement(std::string_view name) const;
    void AddNamedImage(std::string_view name, std::unique_ptr<PCImage> image);

    std::vector<std::unique_ptr<PCImage>> atlases_;
    std::vector<std::unique_ptr<ImageRecord>> namedImages_;
    std::vector<LayoutElement> elements_;
    bool loaded_ = false;
};
