#include "ui/controls/text_box.h"

namespace vardelume {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {}

} // namespace vardelume
