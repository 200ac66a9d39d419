#pragma once

#include <QImage>
#include <functional>
#include <utility>

namespace platform {

// A picture that may be drawn only when it is first needed: shown, or read by the code. A window that
// stays hidden, or a panel that is never opened, then never pays for its pictures.
class LazyPicture {
public:
    void Set(const QImage& picture) {
        picture_ = picture;
        draw_ = nullptr;
    }
    void SetLater(std::function<QImage()> draw) {
        picture_ = QImage();
        draw_ = std::move(draw);
    }
    const QImage& Get() const {
        if (draw_) {
            // Drawn once; the drawer may itself read another lazy picture, so it is let go first.
            auto draw = std::exchange(draw_, nullptr);
            picture_ = draw();
        }
        return picture_;
    }

private:
    mutable QImage picture_;
    mutable std::function<QImage()> draw_;
};

}  // namespace platform
