#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "platform/qt/qt_printer_module.h"

namespace {

// The module as the reader finds it: beside the program (the build copies it beside this test).
const PrinterModule* Module()
{
    std::string error;
    const PrinterModule* module = LoadPrinterModule(&error);
    EXPECT_NE(module, nullptr) << error;
    return module;
}

// Ends the print dialog as soon as it is up, as the user would with its OK or Cancel.
void AnswerDialog(bool accept)
{
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        accept ? dialog->accept() : dialog->reject();
    });
}

TEST(QtPrinterModuleTest, LoadsOnceFromBesideTheProgram)
{
    const PrinterModule* module = Module();
    ASSERT_NE(module, nullptr);
    std::string error;
    EXPECT_EQ(LoadPrinterModule(&error), module);
    EXPECT_NE(module->choosePrinter, nullptr);
    EXPECT_NE(module->filePrinter, nullptr);
    EXPECT_NE(module->printerFailed, nullptr);
}

TEST(QtPrinterModuleTest, AnAcceptedDialogGivesAPrinterToPaintOn)
{
    const PrinterModule* module = Module();
    ASSERT_NE(module, nullptr);
    QWidget owner;
    AnswerDialog(true);
    std::unique_ptr<QPagedPaintDevice> printer(module->choosePrinter(&owner, QStringLiteral("Psalms 23")));
    ASSERT_NE(printer, nullptr);
    EXPECT_GT(printer->width(), 0);
    EXPECT_GT(printer->height(), 0);
    EXPECT_FALSE(module->printerFailed(printer.get()));
}

TEST(QtPrinterModuleTest, ACancelledDialogGivesNoPrinter)
{
    const PrinterModule* module = Module();
    ASSERT_NE(module, nullptr);
    AnswerDialog(false);
    EXPECT_EQ(module->choosePrinter(nullptr, QStringLiteral("Psalms 23")), nullptr);
}

} // namespace
