#pragma once
// The insides of a tab: its controls in a grid inside its inner frame, a label column on
// the left and the controls beside it, with a quieter line of explanation under a control
// where its meaning is not obvious.

#include "prefs/Descriptions.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QStringList>

namespace ambrel {

// A grid for a tab's inner frame: label column, control column.
class Grid {
public:
    explicit Grid(QWidget* inner)
        : m_parent(inner)
        , m_grid(new QGridLayout(inner))
    {
        m_grid->setContentsMargins(12, 10, 12, 10);
        m_grid->setHorizontalSpacing(10);
        m_grid->setVerticalSpacing(8);
        m_grid->setColumnStretch(1, 1);
    }

    QLabel* label(const QString& text)
    {
        auto* label = new QLabel(text, m_parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->addWidget(label, m_row, 0, Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }

    // A control in the control column, with a label beside it when there is one. A control
    // that cannot grow sits at the column's left edge, so the column keeps the room.
    template <typename Control>
    Control* add(Control* control, const QString& labelText = {}, QLabel** labelOut = nullptr)
    {
        if (!labelText.isEmpty()) {
            QLabel* l = label(labelText);
            l->setBuddy(control);
            if (labelOut)
                *labelOut = l;
        }
        describe(control);
        const bool grows = control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        if (grows)
            m_grid->addWidget(control, m_row++, 1);
        else
            m_grid->addWidget(control, m_row++, 1, Qt::AlignLeft);
        return control;
    }

    // A control and a small button beside it.
    QLineEdit* addWithButton(QLineEdit* box, QPushButton* button, const QString& labelText, QLabel** labelOut)
    {
        QLabel* l = label(labelText);
        l->setBuddy(box);
        if (labelOut)
            *labelOut = l;
        markDescribed(button);
        describe(box);
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(box, 1);
        row->addWidget(button);
        m_grid->addLayout(row, m_row++, 1);
        // Tab reaches the box first, then its button, as they stand, whichever was made first.
        QWidget::setTabOrder(box, button);
        return box;
    }

    // A quieter line of explanation under the row above, wrapped to the column; a screen
    // reader reads it as the description of that row's control.
    QLabel* note(const QString& text, bool wholeWidth = false)
    {
        auto* note = new QLabel(text, m_parent);
        if (m_described)
            setNote(m_described, note);
        note->setWordWrap(true);
        note->setForegroundRole(QPalette::PlaceholderText);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (wholeWidth)
            m_grid->addWidget(note, m_row++, 0, 1, 2);
        else
            m_grid->addWidget(note, m_row++, 1);
        return note;
    }

    // The rows end here: what is left of the height stays below them, and the control
    // column takes what is left of the width, so the label column is only as wide as its
    // longest label.
    void stretch()
    {
        m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), m_row, 1);
        m_grid->setRowStretch(m_row, 1);
    }
    QWidget* parent() const { return m_parent; }

private:
    // The controls that take input are described for a screen reader; the last of them
    // takes the note that follows it.
    void describe(QWidget* control)
    {
        m_described = nullptr;
        if (control->focusPolicy() == Qt::NoFocus)
            return;
        markDescribed(control);
        m_described = control;
    }

    QWidget* m_parent;
    QWidget* m_described = nullptr;
    QGridLayout* m_grid;
    int m_row = 0;
};

// A drop-down list as wide as its longest entry.
QComboBox* list(QWidget* parent);
// A horizontal slider from minimum to maximum, at 100.
QSlider* slider(QWidget* parent, int minimum, int maximum);
// Fills a drop-down list, selecting nothing and running no handler.
void fillList(QComboBox* list, const QStringList& entries);
// A text box, at most maxWidth pixels wide when given.
QLineEdit* field(QWidget* parent, int maxWidth = 0);

} // namespace ambrel
