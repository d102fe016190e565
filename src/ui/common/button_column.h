#pragma once
// A column of push buttons beside a list: each button is kept by its id, none presses itself on Enter,
// a little space follows the ones named in `gapsAfter`, and the column ends in a stretch.

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>

#include "ui/common/strings.h"

namespace tessor {

template <typename Id>
QVBoxLayout* MakeButtonColumn(QWidget* parent, std::initializer_list<std::pair<Id, const char*>> buttons,
                              std::map<Id, QPushButton*>& out, std::initializer_list<Id> gapsAfter = {}) {
    auto* column = new QVBoxLayout;
    for (const auto& [id, text] : buttons) {
        auto* button = new QPushButton(str::Tr(text), parent);
        button->setAutoDefault(false);
        out[id] = button;
        column->addWidget(button);
        if (std::find(gapsAfter.begin(), gapsAfter.end(), id) != gapsAfter.end()) column->addSpacing(8);
    }
    column->addStretch(1);
    return column;
}

}  // namespace tessor
