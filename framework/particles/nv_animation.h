#pragma once

#include <memory>
#include <vector>

class Graphics;
class PCImage;

// Plays cels of one picture as frames. Copies share the frames and play at their own pace.
class NVAnimation {
public:
    struct AnimationFrame {
        int column = 0;
        int row = 0;
        int duration = 100;  // Ticks at speed 1.
        float xOffset = 0;   // For users that place the frame themselves.
        float yOffset = 0;
    };

    NVAnimation() = default;
    explicit NVAnimation(PCImage** image) : image_(image), done_(false) {}

    void setImage(PCImage** image) { image_ = image; }
    void setLooped(bool looped) { looped_ = looped; }
    void setSpeed(float speed) { speed_ = speed; }
    void setBaseRow(int row) { baseRow_ = row; }
    // The frames are shared, and freed with the last animation that plays them, so no copy need give them up.
    void setOwnsFrames(bool /*owns*/) {}
    // The top left corner for draw.
    void setPosition(int x, int y);
    void addFrame(int column, int row, int duration, float xOffset, float yOffset);
    // On the base row.
    void addFrame(int column, int duration, float xOffset, float yOffset);
    // Drops the frames and stops: the speed becomes 0.
    void clear();

    // Starts from the first frame.
    void init();
    // Takes at most one step. False once done; a finished animation stays on its last frame.
    bool updateF(float dt);
    bool update() { return updateF(1); }
    void draw(Graphics* g) const;

    bool done() const { return done_; }
    PCImage* image() const { return image_ ? *image_ : nullptr; }
    int frames() const { return frames_ ? static_cast<int>(frames_->size()) : 0; }
    int row() const { return current().row; }
    int col() const { return current().column; }
    float offsetX() const { return current().xOffset; }
    float offsetY() const { return current().yOffset; }
    // The frames passed in this cycle.
    int frame() const { return framesPassed_; }
    // True at most once a cycle: when it is first asked on frame n.
    bool getFrame(int n);
    // The column of the frame last stepped onto, once; -1 after that.
    int getNewCol();

private:
    static constexpr int kNoColumn = -1;

    AnimationFrame current() const;
    void startCycle();

    std::shared_ptr<std::vector<AnimationFrame>> frames_;
    PCImage** image_ = nullptr;
    int framesPassed_ = 0;
    float frameTime_ = 0;
    float speed_ = 1;
    int baseRow_ = 0;
    int newColumn_ = kNoColumn;
    int x_ = 0;
    int y_ = 0;
    bool looped_ = false;
    bool frameReported_ = false;
    bool done_ = true;
};
