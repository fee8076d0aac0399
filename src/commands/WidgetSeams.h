#pragma once

#include "commands/LiveWidget.h"

namespace ambrel {

class Context;
class Lifecycle;
struct Windows;

// The live widget as the program's windows hold it.
class ProgramLiveWidget final : public LiveWidget {
public:
    ProgramLiveWidget(Context& ctx, Windows& windows);

    void setZoom(double zoom) override;
    void setZoomDirection(const QString& direction) override;
    void setOpacity(double opacity) override;
    void setLocked(bool locked) override;
    void setHidden(bool hidden) override;
    void hideForAWhile() override;
    void reveal() override;
    std::optional<QPointF> place() const override;

private:
    Context& m_ctx;
    Windows& m_windows;
};

// The menu's links as the program's windows and lifecycle actions hold them.
class ProgramMenuLinks final : public MenuLinks {
public:
    ProgramMenuLinks(Context& ctx, Windows& windows, Lifecycle& lifecycle);

    void about() override;
    void donate() override;
    void support() override;
    void facebook() override;
    void latest() override;

private:
    Context& m_ctx;
    Windows& m_windows;
    Lifecycle& m_lifecycle;
};

} // namespace ambrel
