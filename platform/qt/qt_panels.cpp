/*
 * Runs one file dialog from a request and writes the answer back into it. The request's mode
 * selects the open or save setup, and its types become the name filter. The call blocks until the
 * dialog closes, then returns the OK or Cancel code.
 */
#include "platform/qt/qt_panels.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_owner.h"

namespace
{
// The types "png" and "gif" give "Files (*.png *.gif)"; no types at all match every file.
QString filterFor(const std::vector<std::string>& types)
{
    if (types.empty())
        return QStringLiteral("All Files (*)");
    QStringList patterns;
    for (const std::string& type : types)
        patterns << QStringLiteral("*.") + qtText(type);
    const bool scenarios = types.size() == 1 && (types[0] == "qsx" || types[0] == "QSX");
    return (scenarios ? QStringLiteral("Orv3 Scenario Files (") : QStringLiteral("Files (")) + patterns.join(' ') +
           QStringLiteral(")");
}
}  // namespace

NSInteger qtRunFilePanel(NSFilePanelRequest& request)
{
    // Paths are the file system's bytes, not texts.
    const QString directory =
        request.directory.empty() ? QDir::homePath() : QFile::decodeName(QByteArray::fromStdString(request.directory));
    QFileDialog dialog(nullptr, QString(), directory);
    dialog.setObjectName(request.isOpenPanel ? "orv3OpenPanel" : "orv3SavePanel");
    dialog.setWindowTitle(request.isOpenPanel ? QStringLiteral("Open") : QStringLiteral("Save"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (request.isOpenPanel)
    {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog.setNameFilter(filterFor(request.types));
    }
    else
    {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, which saving needs.
        dialog.setFileMode(QFileDialog::AnyFile);
        // The program adds its own extension; the filter shows the person which files are ours.
        dialog.setNameFilters({filterFor(request.types.empty() ? std::vector<std::string>{"qsx"} : request.types),
                               QStringLiteral("All Files (*)")});
        if (!request.file.empty())
            dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.file)));
    }
    // Cleared before the dialog runs, so a cancelled panel leaves no names from an earlier run.
    request.filenames.clear();
    // The owner has to be set before exec shows the dialog, because the window manager reads it on
    // mapping.
    qtOwnByAttendedWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return NSCancelButton;
    for (const QString& path : dialog.selectedFiles())
        request.filenames.push_back(QFile::encodeName(path).toStdString());
    // Accepting without a file counts as Cancel, so an OK answer comes with at least one name.
    return request.filenames.empty() ? NSCancelButton : NSOKButton;
}
