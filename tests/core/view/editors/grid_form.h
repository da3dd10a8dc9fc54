#pragma once

// The part of an editor form that a grid works on: a group box holding a
// table, in a window of the given width.

#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace tvltest {

struct grid_form
{
    grid_form(const QString &title, int width)
    {
        auto *layout = new QVBoxLayout(&form);
        groupBox = new QGroupBox(title, &form);
        layout->addWidget(groupBox);
        auto *boxLayout = new QVBoxLayout(groupBox);
        table = new QTableWidget(groupBox);
        boxLayout->addWidget(table);
        form.resize(width, 400);
    }

    QWidget form;
    QGroupBox *groupBox = nullptr;
    QTableWidget *table = nullptr;
};

} // namespace tvltest
