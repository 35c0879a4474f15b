#pragma once

#include <QObject>
#include <QString>

class QWidget;
class WindowWatcher;

// Opens the quotation map of one process ("2026/2") when the process list appears, as a buyer
// does: ticks every situation, chooses the process's row and clicks "&Altera". With closeList,
// the list closes again when the map has closed (the host then returns).
class ProcessOpener : public QObject {
public:
    ProcessOpener(WindowWatcher& watcher, QString process, bool closeList);

    // False when the process was not found in the list.
    bool succeeded() const { return succeeded_; }

private:
    void open(QWidget& list);

    QString process_;
    bool closeList_;
    bool succeeded_ = true;
    bool opened_ = false;
};
