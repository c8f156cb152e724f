/*
 * Treats the list as one tall column and keeps just the offset of its top from the top of the
 * window. UpdateF and Move shift that offset and wrap it, and Draw walks the column from there,
 * measuring each element again. Build stores the total height that the wrapping uses, so it must
 * follow the last change to the elements, fonts, spacing or window.
 */
#include "game/screens/options/credit_scroller.h"

#include "framework/curves/curve_math.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"

void CreditScroller::SetSpacing(int beforeTopic, int afterTopic, int afterLine) {
    beforeTopic_ = beforeTopic;
    afterTopic_ = afterTopic;
    afterLine_ = afterLine;
}

const CreditScroller::Style& CreditScroller::StyleOf(const CSElement& element) const {
    return element.kind == CSElement::Kind::Topic ? topicStyle_ : lineStyle_;
}

// A space has no body, and a negative one pulls what follows upwards. A topic 30 high with 52
// before and 16 after takes 98.
CreditScroller::Extent CreditScroller::Measure(const CSElement& element) const {
    if (element.kind == CSElement::Kind::Space) return {element.space, 0, 0};
    const int body = element.image ? (*element.image)->GetHeight() : StyleOf(element).font->GetHeight();
    if (element.kind == CSElement::Kind::Topic) return {beforeTopic_, body, afterTopic_};
    return {0, body, afterLine_};
}

void CreditScroller::Build() {
    totalHeight_ = 0;
    for (const CSElement& element : elements_) totalHeight_ += Measure(element).Total();
    position_ = window_.height;
}

// One cycle is the list plus the window. With a list of 1000 and a window of 400, -1001 becomes
// 399, just inside the bottom edge.
void CreditScroller::WrapAtEnd() {
    if (position_ < -totalHeight_) position_ += totalHeight_ + window_.height;
}

void CreditScroller::UpdateF(float ticks) {
    position_ -= speed_ * ticks;
    WrapAtEnd();
}

void CreditScroller::Move(float dy) {
    position_ += dy;
    // Dragging down past the start shows the end of the list: 400 becomes -1000, which WrapAtEnd
    // leaves alone because its test is strict.
    if (position_ >= window_.height) position_ -= totalHeight_ + window_.height;
    WrapAtEnd();
}

float CreditScroller::Visibility(float y, int height) const {
    // Also keeps the division below from dividing by zero.
    if (lineFade_ == 0) return 0;
    const float belowTop = y - window_.y;
    const float aboveBottom = window_.height - belowTop - height;
    return ClampToUnit((belowTop < lineFade_ ? belowTop : aboveBottom) / lineFade_);
}

void CreditScroller::Draw(Graphics* g, int alpha) const {
    const ScopedClip clip(g, window_.x, window_.y + 1, window_.width, window_.height - 2);
    float y = window_.y + position_;
    for (const CSElement& element : elements_) {
        const Extent extent = Measure(element);
        const float top = y + extent.before;
        const int shown = static_cast<int>(alpha * Visibility(top, extent.body));
        if (element.kind != CSElement::Kind::Space && shown > 0) DrawElement(g, element, top, shown);
        y += extent.Total();
    }
}

void CreditScroller::DrawElement(Graphics* g, const CSElement& element, float y, int alpha) const {
    const int centerX = window_.x + window_.width / 2;
    const Style& style = StyleOf(element);
    // White leaves a picture its own colours.
    const ScopedTint tint(g, (element.image ? kWhite : style.color).WithAlpha(alpha));
    if (element.image) {
        const int left = centerX - (*element.image)->GetWidth() / 2;
        g->DrawImageF(*element.image, left, y);
    } else {
        g->SetFont(style.font);
        g->WriteStringF(element.text, centerX, y, Align::Center);
    }
}
