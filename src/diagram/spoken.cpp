/*
 * Turns readout text into words for a screen reader, and builds the wind phrase and the
 * head-to-wind warning.
 */
#include "diagram/spoken.h"

#include "diagram/bearing.h"

namespace spoken {

namespace {
bool digitAt(const QString& text, qsizetype index)
{
    return index >= 0 && index < text.size() && text.at(index).isDigit();
}
} // namespace

QString inWords(const QString& readout)
{
    QString words;
    words.reserve(readout.size() + 32);
    for (qsizetype i = 0; i < readout.size(); ++i) {
        const QChar c = readout.at(i);
        // A degree sign becomes " degrés", followed by ", " when a digit or minus comes next:
        // "315°7" reads "315 degrés, 7".
        if (c == QChar(0x00B0)) {
            words.append(QStringLiteral(" degrés"));
            if (digitAt(readout, i + 1) || (i + 1 < readout.size() && readout.at(i + 1) == QLatin1Char('-')))
                words.append(QStringLiteral(", "));
        } else if (c == QLatin1Char('n') && digitAt(readout, i - 1)) {
            // An n right after a digit is the knot unit; a comma follows unless it ends the text.
            words.append(QStringLiteral(" nœuds"));
            if (i + 1 < readout.size())
                words.append(QLatin1Char(','));
        } else {
            words.append(c);
        }
    }
    // simplified collapses runs of spaces and trims both ends.
    return words.simplified();
}

QString windInWords(std::int16_t windDir, std::int16_t windAngleBoat)
{
    return QStringLiteral("%1 degrés, angle au bateau %2 degrés").arg(windDir).arg(windAngleBoat);
}

const QString& headToWindWarning()
{
    // Built once and kept for every later call.
    static const QString warning = QStringLiteral("angle du vent au bateau inférieur à %1°").arg(HeadToWindLimit);
    return warning;
}

} // namespace spoken
