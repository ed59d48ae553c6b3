// The About box: the program's credits and a description of its fields and commands.
#pragma once

#include <QDialog>

class QPushButton;

namespace orvane {

class TfmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfmAbout(QWidget* parent = nullptr);

    QPushButton* bbOk;
};

}  // namespace orvane
