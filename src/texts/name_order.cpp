#include "texts/name_order.h"

#include <QCollator>

namespace tornivo {

int compareNames(const QString &left, const QString &right)
{
    static const QCollator collator = [] {
        // The C locale orders by character code, "B" before "a".
        QCollator made(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator.compare(left, right);
}

} // namespace tornivo
