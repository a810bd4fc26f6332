// Loaded into the installed program by the station test (LD_PRELOAD, with the library that
// answers its messages). Once the issuing screen is up it tells which options are marked,
// as the station file left them. With KIVO_TESTE_IMPRESSORA (a printer's radio button) it
// then does what a clerk does: chooses that printer, fills the controls named in
// KIVO_TESTE_CAMPOS ("edBanco=001;edAgencia=0123-4"), presses "Imprime Cheque" and, the
// print command returned, closes the screen, which keeps its options in the station file.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace {

QWidget *shown(const QString &name)
{
    for (QWidget *widget : QApplication::allWidgets())
        if (!name.isEmpty() && widget->objectName() == name && widget->isVisible() && widget->isEnabled())
            return widget;
    return nullptr;
}

void report(const QString &text)
{
    std::fprintf(stderr, "condutor: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

void reportMarkedOptions()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *radio = qobject_cast<QRadioButton *>(widget); radio && radio->isChecked())
            report(QStringLiteral("marcado %1").arg(radio->objectName()));
}

void closeScreenOf(QWidget *control)
{
    for (QWidget *w = control; w; w = w->parentWidget())
        if (auto *window = qobject_cast<QMdiSubWindow *>(w)) {
            window->close();
            return;
        }
}

void issueOneCheque()
{
    auto *print = qobject_cast<QAbstractButton *>(shown(QStringLiteral("BitImpressao")));
    if (!print) {
        QTimer::singleShot(200, qApp, issueOneCheque);
        return;
    }
    reportMarkedOptions();
    const QString printerName = qEnvironmentVariable("KIVO_TESTE_IMPRESSORA");
    if (printerName.isEmpty()) {
        QCoreApplication::exit(0);
        return;
    }
    auto *printer = qobject_cast<QAbstractButton *>(shown(printerName));
    if (!printer) {
        report(QStringLiteral("impressora %1 não encontrada").arg(printerName));
        QCoreApplication::exit(3);
        return;
    }
    printer->click();
    const QStringList fields = qEnvironmentVariable("KIVO_TESTE_CAMPOS").split(u';', Qt::SkipEmptyParts);
    for (const QString &field : fields) {
        auto *edit = qobject_cast<QLineEdit *>(shown(field.section(u'=', 0, 0)));
        if (!edit) {
            report(QStringLiteral("campo %1 não encontrado").arg(field));
            QCoreApplication::exit(3);
            return;
        }
        edit->setText(field.section(u'=', 1));
    }
    report(QStringLiteral("imprimindo"));
    print->click(); // runs the print command to its end: its messages are answered meanwhile
    report(QStringLiteral("impressão terminada"));
    closeScreenOf(print);
    QCoreApplication::exit(0);
}

void startDriving()
{
    QTimer::singleShot(0, qApp, issueOneCheque);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
