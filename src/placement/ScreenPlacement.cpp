#include "placement/ScreenPlacement.h"

#include "platform/DisplayMetrics.h"
#include "state/Context.h"
#include "state/SettingsText.h"
#include "state/Twips.h"
#include "widget/cfMain.h"
#include "widget/cwTovin.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace ambrel {
namespace {

float twipsPerPixel(Context& ctx, double dpi, const char* tail)
{
    float result = 0;
    ctx.trap(QString::fromLatin1(tail), [&] {
        // Without a usable resolution the desktop's standard 96 dots per inch hold.
        result = static_cast<float>(Twips::ofDpi(dpi, dpi).perPixelX());
    });
    return result;
}

// Halves go to the even number, as 7.5 becomes 8 and 8.5 becomes 8.
int32_t roundHalfEven(double value)
{
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<int32_t>(rounded);
}

int32_t checkedProduct(int32_t a, int32_t b)
{
    const int64_t product = static_cast<int64_t>(a) * b;
    if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min())
        throw support::ProcedureError(support::ErrOverflow, QStringLiteral("Overflow"));
    return static_cast<int32_t>(product);
}

// The screen whose area holds the point; the primary one (first) when none does.
QRect screenHolding(const QList<QRect>& screens, const QPointF& point)
{
    for (const QRect& screen : screens)
        if (QRectF(screen).contains(point))
            return screen;
    return screens.isEmpty() ? QRect() : screens.first();
}

} // namespace

float fTwipsPerPixelX(Context& ctx)
{
    return twipsPerPixel(ctx, ctx.services.display.logicalDpiX(), "fTwipsPerPixelX of Module Module1");
}

float fTwipsPerPixelY(Context& ctx)
{
    return twipsPerPixel(ctx, ctx.services.display.logicalDpiY(), "fTwipsPerPixelY of Module Module1");
}

void determineScreenDimensions(Context& ctx)
{
    ctx.trap(QStringLiteral("determineScreenDimensions of Form dock"), [&] {
        Globals& g = ctx.g;
        g.gblScreenTwipsPerPixelX = roundHalfEven(fTwipsPerPixelX(ctx));
        g.gblScreenTwipsPerPixelY = roundHalfEven(fTwipsPerPixelY(ctx));
        const QRect primary = ctx.services.display.primaryGeometry();
        g.gblScreenHeightPixels = primary.height();
        g.gblScreenWidthPixels = primary.width();
        g.gblScreenHeightTwips = checkedProduct(g.gblScreenHeightPixels, g.gblScreenTwipsPerPixelY);
        g.gblScreenWidthTwips = checkedProduct(g.gblScreenWidthPixels, g.gblScreenTwipsPerPixelX);
        g.gblOldScreenHeightPixels = g.gblScreenHeightPixels;
        g.gblOldScreenWidthPixels = g.gblScreenWidthPixels;
    });
}

void mainScreen(Context& ctx, cfMain& widgetHost)
{
    ctx.trap(QStringLiteral("mainScreen of Module Module1"), [&] {
        Globals& g = ctx.g;
        const SettingsRecord& s = g.settings;
        fw::WidgetForm* form = widgetHost.tovinForm.get();
        cwTovin* face = widgetHost.tovinWidget();
        if (!form || !face)
            return;

        g.gblAspectRatio = g.gblScreenHeightPixels < g.gblScreenWidthPixels ? QStringLiteral("landscape")
                                                                            : QStringLiteral("portrait");
        bool hideFace = false;
        if (g.gblAspectRatio == QLatin1String("landscape")) {
            if (isOn(s, &SettingsRecord::widgetLandscape) && !s.landscapeHoffset.isEmpty())
                form->Move(static_cast<float>(fNumber(s, &SettingsRecord::landscapeHoffset)),
                    static_cast<float>(fNumber(s, &SettingsRecord::landscapeYoffset)));
            hideFace = s.aspectHidden == QLatin1String("2");
        } else {
            // Unlike landscape, an empty portrait left is not tested for: it reads as 0.
            if (isOn(s, &SettingsRecord::widgetPortrait))
                form->Move(static_cast<float>(fNumber(s, &SettingsRecord::portraitHoffset)),
                    static_cast<float>(fNumber(s, &SettingsRecord::portraitYoffset)));
            hideFace = isOn(s, &SettingsRecord::aspectHidden);
        }
        if (hideFace) {
            face->setOpacity(0);
            // Without a redraw the face would stay on the screen until something else
            // repaints it.
            face->Widget().Refresh();
        }

        // Keep the window on the screen that holds its top-left corner. The primary screen
        // is measured in the globals, which the rotation timer keeps up to date.
        QList<QRect> screens = ctx.services.display.screenGeometries();
        if (!screens.isEmpty())
            screens.first().setSize(QSize(g.gblScreenWidthPixels, g.gblScreenHeightPixels));
        else
            screens.append(QRect(0, 0, g.gblScreenWidthPixels, g.gblScreenHeightPixels));
        const QRect screen = screenHolding(screens, QPointF(form->Left(), form->Top()));
        const double right = screen.left() + screen.width();
        const double bottom = screen.top() + screen.height();
        if (form->Left() < screen.left())
            form->setLeft(screen.left() + 10);
        if (form->Top() < screen.top())
            form->setTop(screen.top());
        if (form->Left() > right - 50)
            form->setLeft(right - 150);
        if (form->Top() > bottom - 50)
            form->setTop(bottom - 150);
    });
}

void rotationTimer_Timer(Context& ctx, cfMain& widgetHost)
{
    Globals& g = ctx.g;
    // Each step reports its own failure and the tick goes on with the next one.
    ctx.trap(QStringLiteral("rotationTimer_Timer of Form frmTimer"), [&] {
        const QRect primary = ctx.services.display.primaryGeometry();
        g.gblScreenHeightPixels = primary.height();
        g.gblScreenWidthPixels = primary.width();
    });
    if (g.gblScreenHeightPixels == g.gblOldScreenHeightPixels && g.gblScreenWidthPixels == g.gblOldScreenWidthPixels)
        return;
    mainScreen(ctx, widgetHost);
    g.gblOldScreenHeightPixels = g.gblScreenHeightPixels;
    g.gblOldScreenWidthPixels = g.gblScreenWidthPixels;
}

} // namespace ambrel
