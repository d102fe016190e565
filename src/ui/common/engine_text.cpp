#include "ui/common/engine_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <iterator>
#include <vector>

namespace tessor {
// The engine's texts (made by tools/engine_texts.py).
extern const char* const EngineTexts[];
extern const int EngineTextCount;
}  // namespace tessor

namespace tessor::str {

namespace {

constexpr char Context[] = "Tessor";

// Names the engine builds in code rather than from a table: the coupon-pattern categories, after the
// lottery's shape ("7 Horizontal").
constexpr const char* BuiltNames[] = {
    QT_TRANSLATE_NOOP("Tessor", "%d Horizontal"), QT_TRANSLATE_NOOP("Tessor", "%d Vertical"),
    QT_TRANSLATE_NOOP("Tessor", "%d Diagonal A"), QT_TRANSLATE_NOOP("Tessor", "%d Diagonal B"),
    QT_TRANSLATE_NOOP("Tessor", "Decades"),       QT_TRANSLATE_NOOP("Tessor", "Dozens"),
};

// printf conversions as fmt::sprintf fills them; "%%" is a literal percent sign.
const QRegularExpression& PrintfConversion() {
    static const QRegularExpression re(QStringLiteral(
        "%(?:\\d+\\$)?[-+ #0]*(?:\\d+|\\*)?(?:\\.\\d+)?(?:hh|h|ll|l|z|j|t|L)?[diouxXeEfFgGcsp%]"));
    return re;
}

struct Format {
    const char* source;
    QRegularExpression pattern;  // the whole filled text, one capture per conversion
    qsizetype literal;           // how much of the format is fixed text: the longer, the surer the match
};

// The tables' formats, each as a pattern of its filled texts.
const std::vector<Format>& Formats() {
    static const std::vector<Format> formats = [] {
        std::vector<const char*> sources(EngineTexts, EngineTexts + EngineTextCount);
        sources.insert(sources.end(), std::begin(BuiltNames), std::end(BuiltNames));
        std::vector<Format> list;
        for (const char* source : sources) {
            const QString format = QString::fromUtf8(source);
            QString pattern = QStringLiteral("^");
            qsizetype literal = 0, at = 0;
            int conversions = 0;
            auto it = PrintfConversion().globalMatch(format);
            while (it.hasNext()) {
                const auto m = it.next();
                const QString fixed = format.mid(at, m.capturedStart() - at);
                pattern += QRegularExpression::escape(fixed);
                literal += fixed.size();
                if (m.captured() == QLatin1String("%%")) {
                    pattern += QRegularExpression::escape(QStringLiteral("%"));
                } else {
                    pattern += QStringLiteral("(.*?)");
                    ++conversions;
                }
                at = m.capturedEnd();
            }
            if (conversions == 0) continue;
            pattern += QRegularExpression::escape(format.mid(at)) + QStringLiteral("$");
            literal += format.size() - at;
            list.push_back({source,
                            QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption),
                            literal});
        }
        return list;
    }();
    return formats;
}

// The translated format filled with the values read from the English text, in their order.
QString Refill(const QString& translated, const QStringList& values) {
    QString out;
    qsizetype at = 0;
    int next = 0;
    auto it = PrintfConversion().globalMatch(translated);
    while (it.hasNext()) {
        const auto m = it.next();
        out += translated.mid(at, m.capturedStart() - at);
        if (m.captured() == QLatin1String("%%"))
            out += QLatin1Char('%');
        else
            out += next < values.size() ? values[next++] : QString();
        at = m.capturedEnd();
    }
    return out + translated.mid(at);
}

// One text, whole: a table's text, or a table's format filled in. Null when neither.
QString TranslateWhole(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const QString whole = QCoreApplication::translate(Context, utf8.constData());
    if (whole != text) return whole;
    const Format* best = nullptr;
    QStringList values;
    for (const Format& f : Formats()) {
        if (best && f.literal <= best->literal) continue;
        const auto m = f.pattern.match(text);
        if (!m.hasMatch()) continue;
        best = &f;
        values = m.capturedTexts().mid(1);
    }
    if (!best) return {};
    const QString translated = QCoreApplication::translate(Context, best->source);
    if (translated == QString::fromUtf8(best->source)) return {};
    return Refill(translated, values);
}

}  // namespace

QString TrEngine(const char* text) {
    return QCoreApplication::translate(Context, text);
}

QString TrEngine(const std::string& text) {
    return QCoreApplication::translate(Context, text.c_str());
}

QString TrEngineFilled(const std::string& text) {
    const QString english = QString::fromStdString(text);
    // English needs nothing: the tables are English.
    if (QCoreApplication::translate(Context, "Out of memory.") == QLatin1String("Out of memory."))
        return english;
    if (const QString whole = TranslateWhole(english); !whole.isNull()) return whole;
    // Messages put together from several table texts, one a line.
    QStringList lines = english.split(QLatin1Char('\n'));
    if (lines.size() < 2) return english;
    for (QString& line : lines)
        if (const QString one = TranslateWhole(line); !one.isNull()) line = one;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tessor::str
