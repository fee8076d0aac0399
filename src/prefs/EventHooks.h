#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

namespace ambrel {

// Hands chosen events of the window's controls to handlers, the way a form's controls
// raise MouseDown, MouseUp, MouseMove and DblClick. A handler that returns true takes the
// event; otherwise the control goes on to handle it itself.
class EventHooks final : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;

    void on(QObject* control, QEvent::Type type, Handler handler)
    {
        if (!m_handlers.contains(control))
            control->installEventFilter(this);
        m_handlers[control].emplace_back(type, std::move(handler));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto it = m_handlers.constFind(watched);
        if (it == m_handlers.cend())
            return false;
        bool taken = false;
        for (const auto& [type, handler] : *it)
            if (type == event->type())
                taken = handler(event) || taken;
        return taken;
    }

private:
    QHash<QObject*, std::vector<std::pair<QEvent::Type, Handler>>> m_handlers;
};

} // namespace ambrel
