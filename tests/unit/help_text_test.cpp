/*
 * Checks the help text that help::assembleHelpText builds for the line break character it is
 * given. Each test splits the text on that break and examines the lines. The checks cover four
 * things: no other break appears and none trails; paragraphs are separated by single empty lines
 * at fixed positions; the four dashed result lines run consecutively from the seventh line; and
 * every character is printable ASCII, the break, or one of a few accented letters and the degree
 * sign.
 */
#include "help_window/help_text.h"

#include <QStringList>

#include <gtest/gtest.h>

using help::assembleHelpText;

namespace {

// The carriage return is the break the tests pass. Building the text again with a newline and
// comparing the lines shows that the break is not built in.
const QChar CarriageReturn(u'\r');

QStringList helpLines() { return assembleHelpText(CarriageReturn).split(CarriageReturn); }

TEST(HelpText, BreaksLinesWithTheBreakItIsGivenOnly)
{
    const QString text = assembleHelpText(CarriageReturn);
    EXPECT_FALSE(text.contains(QChar(u'\n')));
    // A trailing break would add an empty last line to the split, so the line counts below depend
    // on this.
    EXPECT_FALSE(text.endsWith(CarriageReturn));
    // Another break gives another text, with the same lines.
    EXPECT_EQ(assembleHelpText(u'\n').split(u'\n'), helpLines());
}

// A paragraph ends with an empty line; pieces joined on one line keep the
// spaces at their joins, two of them where both sides bring one.
TEST(HelpText, ParagraphsAreSeparatedByOneEmptyLineAndJoinsKeepTheirSpaces)
{
    const QStringList lines = helpLines();
    // 22 lines; with empty lines at the nine indexes below, 13 of them carry text.
    ASSERT_EQ(lines.size(), 22);
    for (qsizetype i : {1, 3, 5, 10, 12, 14, 16, 18, 20})
        EXPECT_TRUE(lines[i].isEmpty()) << "line " << i + 1;
    // Exactly nine empty lines in all, so no line other than those listed may be empty.
    EXPECT_EQ(lines.count(QString()), 9);
    EXPECT_TRUE(lines[2].contains(QStringLiteral("vitesse et la direction")));
    // The two spaces after the comma come from a join where both pieces bring a space.
    EXPECT_TRUE(lines[15].contains(QStringLiteral("heure par heure,  pour chaque")));
    EXPECT_TRUE(lines[19].contains(QStringLiteral("route fond intégré que l'on")));
    EXPECT_TRUE(lines[21].contains(QStringLiteral("au voilier. L'angle")));
}

TEST(HelpText, DisplayedResultsStandOnFourConsecutiveDashedLines)
{
    const QStringList lines = helpLines();
    qsizetype dashed = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral(" -"))) {
            EXPECT_TRUE(lines[i].startsWith(QStringLiteral(" -Le cap"))) << "line " << i + 1;
            // The k-th dashed line must sit at index 6 + k, so the four fill indexes 6 to 9,
            // between the empty lines at 5 and 10.
            EXPECT_EQ(i, 6 + dashed) << "the dashed lines are not consecutive";
            ++dashed;
        }
    EXPECT_EQ(dashed, 4);
}

TEST(HelpText, UsesTheDegreeSignPlainApostrophesAndFrenchLettersOnly)
{
    const QString text = assembleHelpText(CarriageReturn);
    EXPECT_TRUE(text.contains(QStringLiteral("que 45\u00B0.\r")));
    EXPECT_TRUE(text.contains(QStringLiteral("50\u00B0 (on")));
    EXPECT_TRUE(text.contains(QStringLiteral("l'angle de la route")));
    const QString accented = QStringLiteral("\u00E9\u00E8\u00EA\u00E0\u00E2\u00E7\u00B0");
    for (QChar c : text) {
        // Any control character other than the carriage return, tab and newline included, fails
        // here.
        const bool printableAscii = c.unicode() >= 0x20 && c.unicode() < 0x7F;
        EXPECT_TRUE(printableAscii || c == CarriageReturn || accented.contains(c))
            << "unexpected character U+" << std::hex << static_cast<int>(c.unicode());
    }
}

} // namespace
