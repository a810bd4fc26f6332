#pragma once

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TdmRelatorios.h"
#include "TempInstallation.h"
#include "TfrmChequeRel.h"
#include "context/AppContext.h"
#include "firebird/Statement.h"
#include "module/TDM.h"
#include "report/FileReportSink.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kivo::test {

// The printed-cheques register screen on a station's installation with the embedded test
// database, its reports written as PDF files.
class RegisterScreenFixture : public ::testing::Test {
protected:
    RegisterScreenFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("RTM"));
        QDir(dir.path()).mkpath(QStringLiteral("D"));
        QDir(dir.path()).mkpath(QStringLiteral("pdf"));
        context.prompt = &prompt;
        context.clock = &clock;
        context.environment = &installation.environment();
        context.reportSink = &sink;
        TdmRelatorios::Settings settings;
        settings.programName = QStringLiteral("KivoCheque");
        settings.version = QStringLiteral("8.0.1.1");
        settings.resolveInstallPath = [this](const QString &kind) { return folder(kind); };
        reports.emplace(dm, context, settings);
        // Only the shared fixture's rows and this screen's own, whatever other fixtures add.
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO NOT BETWEEN 1 AND 3 "
                               "AND NOT NUMERO BETWEEN 1990000101 AND 1990000199"));
        screen = std::make_unique<TfrmChequeRel>(context, dm, *reports);
    }

    QString folder(const QString &kind) const { return QDir(dir.path()).filePath(kind) + QLatin1Char('/'); }

    void execute(const QString &sql, const QVariantList &params = {})
    {
        fb::Transaction t = dm.Conexao().begin();
        fb::execute(t, sql, params);
        t.commit();
    }

    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        fb::Transaction t = dm.Conexao().begin();
        const QVariant value = fb::queryValue(t, sql, params);
        t.commit();
        return value;
    }

    template <typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        auto *widget = screen->findChild<Widget *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Types a date ("dd/mm/yyyy") into a masked date field as a user does.
    void typeDate(const QString &field, const QString &date)
    {
        auto *edit = control<QLineEdit>(field);
        edit->setFocus();
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, QString(date).remove(QLatin1Char('/')));
    }

    void typeText(const QString &field, const QString &text)
    {
        auto *edit = control<QLineEdit>(field);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    void choose(const QString &group, int item)
    {
        // On the round mark: the rest of a stretched button's width does not take clicks.
        auto *radio = control<QRadioButton>(group + QString::number(item));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }

    void click(const QString &button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void trigger(const QString &action) { control<QAction>(action)->trigger(); }
    void search() { click(QStringLiteral("frm_Cheque_Rel")); }

    QAbstractItemModel *grid() const { return control<QTableView>(QStringLiteral("DBGCheques"))->model(); }

    // The texts of one grid column, top to bottom.
    QStringList column(int index) const
    {
        QStringList out;
        for (int row = 0; row < grid()->rowCount(); ++row)
            out << grid()->index(row, index).data().toString();
        return out;
    }
    QStringList cheques() const { return column(2); }

    // The text of the last report, page by page as pdftotext lays it out.
    QString lastReportText() const
    {
        EXPECT_FALSE(sink.files().isEmpty());
        if (sink.files().isEmpty())
            return {};
        QProcess pdftotext;
        pdftotext.start(QStringLiteral(KIVO_PDFTOTEXT), {QStringLiteral("-layout"), sink.files().last(), QStringLiteral("-")});
        pdftotext.waitForFinished();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    QTemporaryDir dir;
    TempInstallation installation;
    ScriptedPrompt prompt;
    TDM dm{prompt, installation.environment()};
    FixedClock clock{QDateTime(QDate(2024, 4, 10), QTime(9, 15))};
    FileReportSink sink{QDir(dir.path()).filePath(QStringLiteral("pdf"))};
    AppContext context;
    std::optional<TdmRelatorios> reports;
    std::unique_ptr<TfrmChequeRel> screen;
};

// The cheque numbers of the live rows, by bank and recording date; 440105's bank is not in
// the register of banks.
inline const QStringList allListed{"440101", "440102", "850001", "440103", "440105", "440106", "000777", "440104"};

} // namespace kivo::test
