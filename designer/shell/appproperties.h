#pragma once

#include <QWidget>

#include <utility>

#include "designer/document/kibdoc.h"
#include "framework/commandregistry.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace kib {

class IconPreview;
class ProjectWindows;

// The first window of every project: the application's name, creator ID, backup bit, About
// text and icon, and the list of its forms, from which forms are opened, renamed in place
// and deleted. Closing it closes the project.
class AppProperties : public QWidget, public framework::CommandRegistry {
    Q_OBJECT

public:
    static constexpr int kNameTitleLength = 25;
    static constexpr int kAboutTextLength = 115;

    explicit AppProperties(ProjectWindows& project);
    ~AppProperties() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ShareUndoKeys();
    void FillFormList();
    // One of the application's settings takes `value`, as a step of the project's history.
    template <class T>
    void Change(ApplicationField field, T ApplicationFields::*member, T value)
    {
        ApplicationFields fields = ApplicationFields::Of(document_.Data());
        fields.*member = std::move(value);
        document_.ChangeApplication(field, fields);
    }
    // Undo and redo changed the application's settings.
    void ShowApplicationFields();
    void OnNameChanged(const QString& text);
    void OnCreatorChanged(const QString& text);
    void CheckCreatorId();
    void OnAboutChanged();
    void OnFormActivated();
    void OnFormRenamed(QTableWidgetItem* item);
    void DeleteSelectedForms();
    // The Delete command: the selected form goes, unless a field or a name has the keyboard.
    void DeleteUnlessTyping();
    int SelectedForm() const;

    ProjectWindows& project_;
    CKibDoc& document_;
    QLineEdit* name_ = nullptr;
    QLineEdit* creator_ = nullptr;
    QCheckBox* backup_ = nullptr;
    IconPreview* preview_ = nullptr;
    QPushButton* editIcon_ = nullptr;
    QPlainTextEdit* about_ = nullptr;
    QTableWidget* forms_ = nullptr;
    bool filling_ = false;
    // A name edited in the list is on its way to the project: the list already shows it.
    bool renaming_ = false;
    bool checkingCreator_ = false;
};

} // namespace kib
