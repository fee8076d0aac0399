#pragma once

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace fw {

class DrawingContext;
class WidgetBase;
class WidgetForm;

// Mouse button and modifier numbers of the framework's events.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftMask { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };
// The MouseKeys of a wheel event: the buttons and keys held while the wheel turned.
enum MouseKeys {
    MkLeftButton = 0x1,
    MkRightButton = 0x2,
    MkShift = 0x4,
    MkControl = 0x8,
    MkMiddleButton = 0x10,
    MkAlt = 0x100,
    MkMeta = 0x200
};

// The widgets placed in a form or inside another widget, by key.
class WidgetCollection {
public:
    explicit WidgetCollection(WidgetForm* form)
        : m_form(form)
    {
    }
    ~WidgetCollection();

    WidgetBase& Add(WidgetBase& widget, const QString& key, double left, double top, double width, double height);
    void RemoveAll();
    void remove(WidgetBase& widget);
    int Count() const { return static_cast<int>(m_widgets.size()); }
    const std::vector<WidgetBase*>& items() const { return m_widgets; }

private:
    WidgetForm* m_form;
    std::vector<WidgetBase*> m_widgets;
};

// A light widget inside a form: a rectangle that paints itself and receives the mouse.
// The class that owns it listens to its events.
class WidgetBase {
public:
    WidgetBase();
    ~WidgetBase();
    WidgetBase(const WidgetBase&) = delete;
    WidgetBase& operator=(const WidgetBase&) = delete;

    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int mouseKeys, int rotation, int lineOffset, double xAbs, double yAbs)> MouseWheel;
    std::function<void(DrawingContext& cc, double xAbs, double yAbs, double dxAligned, double dyAligned)> Paint;

    // Asks for a Paint event; several requests before the next paint give one paint.
    void Refresh();

    WidgetCollection& Widgets() { return m_children; }
    QString Key() const { return m_key; }
    QRectF Geometry() const { return m_geometry; }
    WidgetForm* Form() const { return m_form; }

    QString ToolTip() const { return m_toolTip; }
    void setToolTip(const QString& text) { m_toolTip = text; }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double size) { m_fontSize = size; }
    unsigned int BackColor() const { return m_backColor; }
    void setBackColor(unsigned int colour) { m_backColor = colour; }

private:
    friend class WidgetCollection;
    WidgetCollection* m_parent = nullptr;
    WidgetForm* m_form = nullptr;
    QString m_key;
    QRectF m_geometry;
    WidgetCollection m_children { nullptr };
    QString m_toolTip;
    QString m_fontName;
    double m_fontSize = 9;
    unsigned int m_backColor = 0;
};

} // namespace fw
