#include "ContinuousForm.h"

#include "settings/IniFile.h"

#include <cmath>

namespace kivo {

namespace {
const QString Section = QStringLiteral("Cheque");

// Rounds to the nearest whole number, halves to the even one.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}
} // namespace

int ContinuousForm::lineFeeds() const
{
    if (count <= 0)
        return 0;
    return roundHalfEven(roundHalfEven(double(height) / count) / 3.21);
}

ContinuousForm ContinuousForm::read(const QString &stationFile)
{
    const IniFile file(stationFile);
    return {file.readInteger(Section, QStringLiteral("AlturaForm"), 0),
            file.readInteger(Section, QStringLiteral("QtdChForm"), 0)};
}

void ContinuousForm::write(const QString &stationFile) const
{
    // One replacement of the file: the line feeds never disagree with the height and count.
    IniFile(stationFile).writeStrings(Section, {{QStringLiteral("AlturaForm"), QString::number(height)},
                                                {QStringLiteral("QtdChForm"), QString::number(count)},
                                                {QStringLiteral("FormsLF"), QString::number(lineFeeds())}});
}

void ContinuousForm::writeDefaultsWhenMissing(const QString &stationFile)
{
    const ContinuousForm stored = read(stationFile);
    if (stored.height == 0 || stored.count == 0)
        ContinuousForm{DefaultHeight, DefaultCount}.write(stationFile);
}

} // namespace kivo
