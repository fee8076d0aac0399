#pragma once

#include "platform/framework/WidgetBase.h"

#include <QSize>
#include <QString>
#include <functional>

namespace fw {
class DrawingContext;
}

namespace ambrel {

class Context;

// The face: the picture "tovin" of the image list, drawn scaled by the zoom and with its
// opacity. Ctrl + wheel resizes it; a right click asks for the context menu. Its
// properties are how the rest of the program changes the face.
class cwTovin {
public:
    explicit cwTovin(Context& ctx);

    fw::WidgetBase& Widget() { return W; }
    fw::WidgetCollection& Widgets() { return W.Widgets(); }

    double Zoom() const { return mZoom; }
    // Kept within 0.05 and 1.2; the unchanged value asks for no redraw.
    void setZoom(double newValue);
    QString ZoomDirection() const { return mZoomDirection; }
    void setZoomDirection(const QString& newValue);
    double opacity() const { return mOpacity; }
    // Stores the alpha only; whoever changes it asks for the redraw it needs.
    void setOpacity(double newValue);
    bool Locked() const { return mLocked; }
    void setLocked(bool newValue);
    bool Hidden() const { return mHidden; }
    // Hidden draws the face with alpha 0; shown again it takes the opacity of the setting.
    void setHidden(bool newValue);

    // The part of the widget window the face covers at the current zoom, from the window's
    // left and top, in pixels: the picture's place and size, scaled (one pixel while hidden).
    QSize extent() const;
    // Sizes the widget window to extent(), leaving its left and top where they are.
    void fitForm();

    // What turning the wheel with Ctrl held does, by lineOffset notches (positive: towards
    // the user): 2 % a notch, larger or smaller as ZoomDirection says, and the new size is
    // stored at once. The wheel and the keyboard both come here.
    void zoomByWheel(int lineOffset);
    // One notch that makes the face larger (or smaller), whichever way ZoomDirection turns.
    void zoomStep(bool larger);

    // Pops up the context menu at the mouse.
    std::function<void()> onContextMenu;

private:
    void W_MouseWheel(int mouseKeys, int rotation, int lineOffset, double xAbs, double yAbs);
    void W_MouseDown(int button, int shift, double x, double y);
    void W_Paint(fw::DrawingContext& cc, double xAbs, double yAbs, double dxAligned, double dyAligned);
    void Draw(fw::DrawingContext& cc, double width, double height, double alpha);

    Context& m_ctx;
    int mImageLeft = 15;
    int mImageTop = 27;
    static constexpr int kImageSize = 570;
    double mZoom = 0.1;
    QString mZoomDirection;
    bool mLocked = false;
    bool mHidden = false;
    double mOpacity = 0;
    fw::WidgetBase W;
};

} // namespace ambrel
