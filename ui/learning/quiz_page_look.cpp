// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/quiz_page_look.h"

#include <QWidget>

namespace vardelume {

void applyQuizPageLook(QWidget &page)
{
    // The ring replaces a border of the same width, so focus moves no text; the padding keeps the ring
    // off the text. Its orange stands at 5:1 against the page, black on a chosen deck's blue (WCAG 2.1,
    // 1.4.11 asks 3:1 of a focus indicator).
    page.setStyleSheet(QStringLiteral(
        "QPushButton { border: 2px solid #8a8a8a; border-radius: 3px; padding: 4px 10px; background: #f4f4f4;"
        " color: #111111; text-align: left; }"
        "QPushButton:hover { background: #e6eefc; }"
        "QPushButton:checked { background: #1f4fa8; color: #ffffff; border-color: #1f4fa8; }"
        "QPushButton:disabled { color: #8c8c8c; background: #ececec; border-style: dashed; border-color: #b4b4b4; }"
        "QPushButton:focus, QLineEdit:focus { border: 2px solid #c84300; outline: none; }"
        "QPushButton:checked:focus { border: 2px solid #000000; }"
        "QLineEdit { border: 2px solid #8a8a8a; border-radius: 3px; padding: 3px; }"
        "QLabel { border: 2px solid transparent; padding: 2px; }"
        "QLabel:focus { border: 2px solid #c84300; }"));
}

QColor resultColour(bool right)
{
    // Contrast above 4.5:1 on white (WCAG 2.1, 1.4.3).
    return right ? QColor(0x1a, 0x6e, 0x2e) : QColor(0xb0, 0x1c, 0x12);
}

} // namespace vardelume
