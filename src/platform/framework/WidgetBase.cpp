/*
 * Links widgets to the collections that list them, which never own them: Add first takes a widget
 * out of any earlier collection, and removal from either side (the collection's destructor,
 * RemoveAll or the widget's own destructor) clears both links and asks the form to repaint.
 */
#include "platform/framework/WidgetBase.h"

#include "platform/framework/WidgetForm.h"

#include <algorithm>

namespace fw {

WidgetCollection::~WidgetCollection()
{
    RemoveAll();
}

WidgetBase& WidgetCollection::Add(
    WidgetBase& widget, const QString& key, double left, double top, double width, double height)
{
    if (widget.m_parent)
        widget.m_parent->remove(widget);
    widget.m_parent = this;
    widget.m_form = m_form;
    widget.m_key = key;
    widget.m_geometry = QRectF(left, top, width, height);
    m_widgets.push_back(&widget);
    widget.Refresh();
    return widget;
}

void WidgetCollection::remove(WidgetBase& widget)
{
    m_widgets.erase(std::remove(m_widgets.begin(), m_widgets.end(), &widget), m_widgets.end());
    widget.m_parent = nullptr;
    if (m_form)
        m_form->Refresh();
    widget.m_form = nullptr;
}

void WidgetCollection::RemoveAll()
{
    // Each remove erases the last pointer, so the loop ends once the list is empty.
    while (!m_widgets.empty())
        remove(*m_widgets.back());
}

WidgetBase::WidgetBase() = default;

WidgetBase::~WidgetBase()
{
    if (m_parent)
        m_parent->remove(*this);
}

void WidgetBase::Refresh()
{
    if (m_form)
        m_form->Refresh();
}

} // namespace fw
