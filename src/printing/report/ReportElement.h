#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace kivo {

enum class ElementType { Label, DataField, Memo, Line, Image, SystemVariable, Sum };

enum class ElementAlignment { Left, Center, Right };

// Where a line element draws inside its box.
enum class LinePosition { Top, Bottom, Left, Right };

struct ReportFont {
    QString family = QStringLiteral("Courier New");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};

// One printed element of a band. Positions and sizes are millimetres from the band's
// top-left corner. A rotated element keeps its box on the page; its text runs from the
// bottom of the box to the top.
struct ReportElement {
    ElementType type = ElementType::Label;
    QString name;
    double left = 0;
    double top = 0;
    double width = 20;
    double height = 5;

    QString text;          // label caption, static memo text
    QString pipeline;      // data field, memo, image or sum: empty means the report's main pipeline
    QString field;
    QString variable;      // system variable: PageNo, PageCount, PageNoDesc, Date, Time, DateTime
    QString displayFormat; // "#,0.00;-#,0.00", "dd/mm/yyyy", ...

    ReportFont font;
    ElementAlignment alignment = ElementAlignment::Left;
    int rotation = 0; // 0 or 90
    bool transparent = true;
    bool autoSize = false;
    bool wordWrap = false;
    // A single line that must never be cut: when it does not fit its box it takes the free
    // room along its line, then a smaller font (the cheque's fields).
    bool fitText = false;
    bool visible = true; // a hidden element stays in the design but does not print

    double lineWidth = 0.75; // points
    LinePosition linePosition = LinePosition::Top;
    QByteArray image; // an image element's own picture (PNG, JPEG, BMP bytes)
    bool stretch = true; // image fills its box; otherwise keeps its proportions

    bool isText() const { return type != ElementType::Line && type != ElementType::Image; }

    QJsonObject toJson() const;
    // Throws ReportTemplateError for an unknown type or a rotation other than 0 or 90.
    static ReportElement fromJson(const QJsonObject &json);

    static QString typeName(ElementType type);
    static bool typeFromName(const QString &name, ElementType &type);
};

} // namespace kivo
