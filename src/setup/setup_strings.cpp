/*
 * Looks texts up in the "Setup" translation context, the same context the header's
 * QT_TRANSLATE_NOOP marks use, and fills their %s places through install::FillFormat.
 */
#include "setup/setup_strings.h"

#include <QCoreApplication>

#include "setup/install_layout.h"

namespace tessor::setup::str {

QString Text(const char* text) {
    return QCoreApplication::translate("Setup", text);
}
QString Format(const char* text, const QString& a) {
    return install::FillFormat(Text(text), {a});
}
QString Format(const char* text, const QString& a, const QString& b) {
    return install::FillFormat(Text(text), {a, b});
}

}  // namespace tessor::setup::str
