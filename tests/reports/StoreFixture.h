/*
 * Builds a station installation with its data module and a TdmRelatorios module, then gives tests
 * helpers to store and read report templates. The constructor creates the "RTM" and "D" folders in
 * a temporary directory, points the context at the fixture's prompt and clock, and emplaces the
 * module with settings whose install paths resolve inside that directory. Helpers run SQL through
 * the data module and list the RELCOPIA templates of the IMPCHEQUE form as "NOME=PADRAO". They
 * also store a template whose design holds one label "marca" with a chosen text, and read that
 * label back from a Report.
 */
#pragma once

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TdmRelatorios.h"
#include "TempInstallation.h"
#include "context/AppContext.h"
#include "firebird/Attachment.h"
#include "module/TDM.h"
#include "firebird/Statement.h"
#include "ReportTemplateTable.h"
#include "report/BuiltInReports.h"
#include "report/Report.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo::test {

// A station's installation with the report-template module on its data module, the
// "RTM" and "D" folders, and the cheque copy report of the issuing screen.
class StoreFixture : public ::testing::Test {
protected:
    // The folders and the context's pointers are set up before the module is emplaced, so the
    // module is built on a filled context.
    StoreFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("RTM"));
        QDir(dir.path()).mkpath(QStringLiteral("D"));
        context.prompt = &prompt;
        context.clock = &clock;
        TdmRelatorios::Settings settings;
        settings.programName = QStringLiteral("KivoCheque");
        settings.version = QStringLiteral("8.0.1.1");
        // The lambda captures this, so paths are taken from the fixture's own temporary directory
        // for as long as the fixture lives.
        settings.resolveInstallPath = [this](const QString &kind) { return folder(kind); };
        // The module is held in an optional so that it can be built here, after its settings
        // exist, rather than in the member list.
        module.emplace(dm, context, settings);
    }

    // For example, folder("RTM") gives "<dir>/RTM", with no trailing separator.
    QString folder(const QString &kind) const { return QDir(dir.path()).filePath(kind); }

    // Runs a statement in a transaction of its own.
    void execute(const QString &sql, const QVariantList &params = {}) { dm.execute(sql, params); }

    std::vector<QVariantList> rows(const QString &sql, const QVariantList &params = {})
    {
        return dm.queryRows(sql, params);
    }

    // NOME and PADRAO of the pair's templates, by name.
    QStringList templates(const QString &report = QStringLiteral("RELCOPIA"))
    {
        QStringList out;
        // Only PASTA 0 rows of the one form and component are listed, sorted by NOME so a test can
        // compare the whole list in order.
        for (const auto &r : rows(QStringLiteral("SELECT NOME, PADRAO FROM RB_RELATORIOS WHERE PASTA = 0 AND "
                                                 "FORMULARIO = 'IMPCHEQUE' AND COMPONENTE = ? ORDER BY NOME"),
                                  {report}))
            out << r[0].toString() + QLatin1Char('=') + r[1].toString();
        return out;
    }

    // Stores a template whose one label says `text`.
    void storeTemplate(const QString &name, const QString &text, const QString &padrao, const QVariant &supplied = {})
    {
        // PASTA, CODIGO and TIPO are fixed, LAYOUT holds the design as JSON, and CHAVE_KORVANE
        // stays NULL unless a value is supplied.
        execute(QStringLiteral("INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, FORMULARIO, COMPONENTE, PADRAO,"
                               " LAYOUT, CHAVE_KORVANE) VALUES (0, 0, ?, 1, 'IMPCHEQUE', 'RELCOPIA', ?, ?, ?)"),
                {name, padrao, designSaying(text).toJson(), supplied});
    }

    static ReportTemplate designSaying(const QString &text)
    {
        ReportTemplate design;
        design.name = QStringLiteral("RelCopia");
        ReportElement label;
        label.name = QStringLiteral("marca");
        label.text = text;
        // The design has one detail band, 10 high, holding the single label.
        design.addBand(BandType::Detail, 10).elements.push_back(label);
        return design;
    }

    static QString markOf(const Report &report)
    {
        const ReportElement *mark = report.design().element(QStringLiteral("marca"));
        // Gives an empty string when the report's design has no element named "marca".
        return mark ? mark->text : QString();
    }

    QTemporaryDir dir;
    TempInstallation installation;
    ScriptedPrompt prompt;
    // Members are built in declaration order, so the prompt and the installation exist before the
    // data module that takes them.
    TDM dm{prompt, installation.environment()};
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    AppContext context;
    std::optional<TdmRelatorios> module;
    // The report carries the same name as the designs that storeTemplate writes.
    Report report{QStringLiteral("RelCopia")};
};

} // namespace kivo::test
