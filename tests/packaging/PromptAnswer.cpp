// Loaded into the packaged program by its start test (LD_PRELOAD): in place of the dialogs'
// own event loop, prints the text of each message box on the error output and answers it
// with its default button, so the test reads what the user would have been told.
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

int QDialog::exec()
{
    auto *box = qobject_cast<QMessageBox *>(this);
    if (!box)
        return QDialog::Rejected;
    std::fprintf(stderr, "%s\n", box->text().toUtf8().constData());
    std::fflush(stderr);
    return box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok;
}
