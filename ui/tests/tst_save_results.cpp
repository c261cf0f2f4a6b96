// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the run from the practice window: the save dialog, the name written,
// the questions before replacing a file, and the bytes on disk.
#include "PracticeFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSystemLimits.h"
#include "ui/SaveDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace mokupita;

namespace {

QByteArray hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QLineEdit* nameField(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Answers the next save dialog as a pupil does: types the name and presses
// Enter. `thenAnswer` runs on the question the dialog itself may ask.
using BoxAnswer = ModalAnswer<QMessageBox>::Answer;

ModalAnswer<QFileDialog> chooseInSaveDialog(const QString& name,
                                            std::shared_ptr<ModalAnswer<QMessageBox>>* question = nullptr,
                                            BoxAnswer thenAnswer = {}, ArmedAt armed = ArmedAt::current())
{
    return ModalAnswer<QFileDialog>(
        [=](QFileDialog* modal) {
            QLineEdit* field = nameField(modal);
            QVERIFY(field);
            field->setText(name);
            if (question)
                *question = std::make_shared<ModalAnswer<QMessageBox>>(thenAnswer);
            QTest::keyClick(field, Qt::Key_Return);
        },
        5000, armed);
}

BoxAnswer press(QMessageBox::StandardButton which)
{
    return [which](QMessageBox* box) {
        QVERIFY(box->button(which));
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    };
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}

// The run as it stood when this was made.
struct DrillSnapshot {
    explicit DrillSnapshot(const Drill& drill) : drill(drill), then(drill) {}
    bool unchanged() const
    {
        return drill.shownNumber() == then.shownNumber() && drill.rightCount() == then.rightCount()
               && std::ranges::equal(drill.answered(), then.answered())
               && drill.shownProblem() == then.shownProblem();
    }
    const Drill& drill;
    const Drill then;
};

}  // namespace

class TestSaveResults : public PracticeTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    void save() { QTest::mouseClick(m_fixture->practice.saveButton, Qt::LeftButton); }

private slots:
    void init()
    {
        PracticeTest::init();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        PracticeTest::cleanup();
        m_dir.reset();
    }

    void dialogSettings()
    {
        bool looked = false;
        ModalAnswer<QFileDialog> look([&](QFileDialog* d) {
            looked = true;
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("CSVファイル(*.csv)")});
            QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
            QVERIFY(d->defaultSuffix().isEmpty());
            QVERIFY(d->isSizeGripEnabled());
            QVERIFY(d->minimumSize() != d->maximumSize());
            // No name is offered before the first save.
            QVERIFY(nameField(d)->text().isEmpty());
            QTest::keyClick(nameField(d), Qt::Key_Escape);
        });
        save();
        QVERIFY(look.answered());
        QVERIFY(looked);
        QVERIFY(!look.leftOpen());
    }

    // The dialog is kept between saves, and its name's completer with it. A
    // name that matched nothing in the folder as it was typed, and the
    // folder's listing read only after the dialog has closed, with the saved
    // file in it, must not open the completer's list: it would come up over
    // the practice window and take the pupil's next keys.
    void completerListStaysShutOnceTheDialogHasClosed()
    {
        SaveDialog dialog;
        dialog.setDirectory(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* field = nameField(&dialog);
        QVERIFY(field && field->completer());
        QCompleter* completer = field->completer();
        auto* listing = qobject_cast<QFileSystemModel*>(completer->model());
        QVERIFY(listing);
        // Typed key by key, each completed: nothing in the folder matches.
        QTest::keyClicks(field, path("ren"));
        QAbstractItemView* list = completer->popup();
        QVERIFY(!list->isVisible());
        // Enter as the keys typed while the list was open reach the name:
        // through the list.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // The saved file, then the folder's listing read with it.
        writeFile(path("ren.csv"), "x");
        QVERIFY(listing->index(path("ren.csv")).isValid());
        emit listing->directoryLoaded(m_dir->path());
        QVERIFY(!list->isVisible());
        // Opened again, the dialog completes the name as before.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        field->clear();
        QTest::keyClicks(field, path("r"));
        // Once the folder's listing has come from the model's own thread.
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
    }

    void twoAnswersByteForByte()
    {
        m_fixture->playTwoAnswersByKeys();
        auto choose = chooseInSaveDialog(path("kekka"));
        save();
        QVERIFY(choose.answered());
        QCOMPARE(filesIn(m_dir->path()), QStringList{"kekka.csv"});
        QCOMPARE(readAll(path("kekka.csv")), twoAnswersFileBytes());
        QVERIFY(m_fixture->dialogs.count("QMessageBox") == 0);
    }

    // A remainder as large as the divisor, or larger, is wrong even though
    // quotient × divisor + remainder gives the dividend back: the file marks
    // it × and counts no right answer.
    void remainderNotBelowTheDivisorIsMarkedWrong_data()
    {
        QTest::addColumn<int>("dividend");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("remainder");
        QTest::newRow("17 ÷ 3 answered 4 あまり 5") << 17 << 3 << "4"
                                                    << "5";
        QTest::newRow("8 ÷ 2 answered 3 あまり 2") << 8 << 2 << "3"
                                                   << "2";
    }

    void remainderNotBelowTheDivisorIsMarkedWrong()
    {
        QFETCH(int, dividend);
        QFETCH(int, divisor);
        QFETCH(QString, quotient);
        QFETCH(QString, remainder);
        m_fixture->startWith({{dividend, divisor}});
        m_fixture->play(quotient, remainder);
        auto choose = chooseInSaveDialog(path("kekka"));
        save();
        QVERIFY(choose.answered());
        // "もんだい数：1 せいかい数：0" / "1","×","<dividend>÷<divisor>=<quotient> あまり <remainder>"
        const QByteArray expected = "\"" + hex("82e082f182be82a290948146") + "1" + hex("2082b982a282a982a290948146")
                                    + "0\"\r\n" + "\"1\",\"" + hex("817e") + "\",\"" + QByteArray::number(dividend)
                                    + hex("8180") + QByteArray::number(divisor) + "=" + quotient.toLatin1() + " "
                                    + hex("82a082dc82e8") + " " + remainder.toLatin1() + "\"\r\n";
        QCOMPARE(readAll(path("kekka.csv")), expected);
    }

    // An ordinary CSV reader, told the file is Shift_JIS, reads the fields
    // back with the marks and the division sign intact.
    void readsBackInACsvReader()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        m_fixture->playTwoAnswersByKeys();
        auto choose = chooseInSaveDialog(path("kekka.csv"));
        save();
        QProcess reader;
        reader.start(python, {"-c",
                              "import csv, json, sys\n"
                              "with open(sys.argv[1], encoding='shift_jis', newline='') as f:\n"
                              "    print(json.dumps(list(csv.reader(f))))\n",
                              path("kekka.csv")});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
        const QJsonArray expected{
            QJsonArray{QStringLiteral("もんだい数：2 せいかい数：1")},
            QJsonArray{"1", QStringLiteral("○"), QStringLiteral("23÷5=4 あまり 3")},
            QJsonArray{"2", QStringLiteral("×"), QStringLiteral("17÷3=4 あまり 2")},
        };
        QCOMPARE(rows, expected);
    }

    // The file holds no rate: a desktop with a decimal comma saves the same bytes.
    void germanDesktopSavesTheSameBytes()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_fixture->playTwoAnswersByKeys();
        auto choose = chooseInSaveDialog(path("kekka"));
        save();
        QLocale::setDefault(before);
        QVERIFY(choose.answered());
        QCOMPARE(readAll(path("kekka.csv")), twoAnswersFileBytes());
    }

    void nameWritten_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("other extension replaced") << "kekka.txt"
                                                  << "kekka.csv";
        QTest::newRow("no extension") << "kekka"
                                      << "kekka.csv";
        QTest::newRow("csv kept") << "kekka.csv"
                                  << "kekka.csv";
        QTest::newRow("only the last extension") << "a.b.c"
                                                 << "a.b.csv";
        QTest::newRow("bare dot at the end") << "kekka."
                                             << "kekka.csv";
        QTest::newRow("dot in a folder name") << "sub.d/kekka"
                                              << "sub.d/kekka.csv";
    }

    void nameWritten()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QVERIFY(QDir(m_dir->path()).mkdir("sub.d"));
        m_fixture->playTwoAnswersByKeys();
        auto choose = chooseInSaveDialog(path(chosen));
        save();
        QVERIFY(choose.answered());
        QCOMPARE(readAll(path(written)), twoAnswersFileBytes());
        const QString folder = QFileInfo(path(written)).absolutePath();
        QCOMPARE(filesIn(folder), QStringList{QFileInfo(written).fileName()});
    }

    void cancelWritesNothing()
    {
        m_fixture->playTwoAnswersByKeys();
        const DrillSnapshot before(m_fixture->drill());
        ModalAnswer<QFileDialog> cancel(
            [](QFileDialog* modal) { QTest::keyClick(nameField(modal), Qt::Key_Escape); });
        save();
        QVERIFY(cancel.answered());
        QVERIFY(filesIn(m_dir->path()).isEmpty());
        QVERIFY(before.unchanged());
    }

    // The dialog itself says the folder is missing and stays open for
    // another name; nothing is written and no error box follows.
    void folderMustExist()
    {
        m_fixture->playTwoAnswersByKeys();
        QString warning;
        QString warningTitle;
        QString dialogTitle;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool openAfterWarning = false;
        std::shared_ptr<ModalAnswer<QMessageBox>> notFound;
        std::shared_ptr<ModalAnswer<QFileDialog>> giveUp;
        ModalAnswer<QFileDialog> choose([&](QFileDialog* modal) {
            dialogTitle = modal->windowTitle();
            nameField(modal)->setText(path("missing/kekka"));
            notFound = std::make_shared<ModalAnswer<QMessageBox>>([&, modal](QMessageBox* box) {
                warning = box->text();
                warningTitle = box->windowTitle();
                icon = box->icon();
                // Back in the dialog: it must still be open. Give up.
                giveUp = std::make_shared<ModalAnswer<QFileDialog>>([&, modal](QFileDialog* again) {
                    openAfterWarning = again == modal && again->isVisible();
                    QTest::keyClick(nameField(again), Qt::Key_Escape);
                });
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::keyClick(nameField(modal), Qt::Key_Return);
        });
        save();
        QVERIFY(notFound && notFound->answered());
        QVERIFY(giveUp && giveUp->answered());
        const QString expected =
            QCoreApplication::translate(
                "QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                .arg(path("missing"));
        QCOMPARE(warning, expected);
        QCOMPARE(warningTitle, dialogTitle);
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(openAfterWarning);
        QCOMPARE(m_fixture->dialogs.count("QMessageBox"), 1);
        QVERIFY(filesIn(m_dir->path()).isEmpty());
    }

    // "~" is the home folder, as the dialog itself takes it.
    void tildeIsTheHomeFolder()
    {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_dir->path()));
        m_fixture->playTwoAnswersByKeys();
        auto choose = chooseInSaveDialog(QStringLiteral("~/kekka"));
        {
            // A refusal of the name would otherwise wait for an answer.
            ModalWatcher refusal;
            refusal.closeMessageBoxes = true;
            save();
            qputenv("HOME", home);
            QCOMPARE(refusal.messageTexts(), QStringList());
        }
        QVERIFY(choose.answered());
        QCOMPARE(m_fixture->dialogs.count("QMessageBox"), 0);
        QCOMPARE(filesIn(m_dir->path()), QStringList{"kekka.csv"});
        QCOMPARE(readAll(path("kekka.csv")), twoAnswersFileBytes());
    }

    // キャンセル changes nothing: the next save offers the last name chosen
    // with OK, or nothing, in the folder it offered before.
    void cancelKeepsWhatIsOffered_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::newRow("nothing chosen before") << false;
        QTest::newRow("kekka chosen before") << true;
    }

    void cancelKeepsWhatIsOffered()
    {
        QFETCH(bool, savedBefore);
        QVERIFY(QDir(m_dir->path()).mkdir("other"));
        m_fixture->playTwoAnswersByKeys();
        if (savedBefore) {
            auto choose = chooseInSaveDialog(path("kekka"));
            save();
            QVERIFY(choose.answered());
        }
        QString offeredFolder;
        QString offeredName;
        ModalAnswer<QFileDialog> cancel([&](QFileDialog* d) {
            offeredFolder = d->directory().absolutePath();
            offeredName = nameField(d)->text();
            d->setDirectory(path("other"));
            nameField(d)->setText(QStringLiteral("torikeshi"));
            auto* buttons = d->findChild<QDialogButtonBox*>();
            QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        save();
        QVERIFY(cancel.answered());
        QCOMPARE(offeredName, savedBefore ? QStringLiteral("kekka") : QString());

        QString folderAgain;
        QString nameAgain;
        ModalAnswer<QFileDialog> look([&](QFileDialog* modal) {
            folderAgain = modal->directory().absolutePath();
            nameAgain = nameField(modal)->text();
            QTest::keyClick(nameField(modal), Qt::Key_Escape);
        });
        save();
        QVERIFY(look.answered());
        QCOMPARE(nameAgain, offeredName);
        QCOMPARE(folderAgain, offeredFolder);
        QCOMPARE(filesIn(m_dir->path()), savedBefore ? QStringList{"kekka.csv"} : QStringList());
    }

    void replacingTheFileWrittenIsAskedAbout_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes replaces it") << true;
        QTest::newRow("No writes nothing") << false;
    }

    void replacingTheFileWrittenIsAskedAbout()
    {
        QFETCH(bool, yes);
        writeFile(path("kekka.csv"), "old");
        m_fixture->playTwoAnswersByKeys();
        QString question;
        auto choose = chooseInSaveDialog(path("kekka"));
        ModalAnswer<QMessageBox> replace([&](QMessageBox* box) {
            question = box->text();
            press(yes ? QMessageBox::Yes : QMessageBox::No)(box);
        });
        save();
        QVERIFY(choose.answered());
        QVERIFY(replace.answered());
        QVERIFY2(question.contains("kekka.csv"), qPrintable(question));
        QCOMPARE(readAll(path("kekka.csv")), yes ? twoAnswersFileBytes() : QByteArray("old"));
        QCOMPARE(filesIn(m_dir->path()), QStringList{"kekka.csv"});
    }

    // The dialog's own question, for the very name chosen.
    void replacingTheChosenFileIsAskedByTheDialog()
    {
        writeFile(path("kekka.csv"), "old");
        m_fixture->playTwoAnswersByKeys();
        std::shared_ptr<ModalAnswer<QMessageBox>> question;
        auto choose = chooseInSaveDialog(path("kekka.csv"), &question, press(QMessageBox::Yes));
        save();
        QVERIFY(question && question->answered());
        QCOMPARE(readAll(path("kekka.csv")), twoAnswersFileBytes());
        // Only the dialog asked; the name written is the name it asked about.
        QCOMPARE(m_fixture->dialogs.count("QMessageBox"), 1);
    }

    void savingTwiceGivesTheSameBytes()
    {
        m_fixture->playTwoAnswersByKeys();
        {
            auto choose = chooseInSaveDialog(path("kekka.txt"));
            save();
        }
        const QByteArray first = readAll(path("kekka.csv"));
        QString offered;
        std::shared_ptr<ModalAnswer<QMessageBox>> question;
        ModalAnswer<QFileDialog> again([&](QFileDialog* modal) {
            offered = nameField(modal)->text();
            question = std::make_shared<ModalAnswer<QMessageBox>>(press(QMessageBox::Yes));
            QTest::keyClick(nameField(modal), Qt::Key_Return);
        });
        save();
        QVERIFY(again.answered());
        // The name as chosen is offered again, not the name written.
        QCOMPARE(offered, QStringLiteral("kekka.txt"));
        QVERIFY(question && question->answered());
        QCOMPARE(first, twoAnswersFileBytes());
        QCOMPARE(readAll(path("kekka.csv")), first);
    }

    void nothingAnsweredWritesZeroCounts_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("before the first problem") << false;
        QTest::newRow("first problem shown") << true;
    }

    void nothingAnsweredWritesZeroCounts()
    {
        QFETCH(bool, started);
        if (started)
            QTest::keyClick(m_fixture->practice.startButton, Qt::Key_Return);
        auto choose = chooseInSaveDialog(path("kekka"));
        save();
        QCOMPARE(readAll(path("kekka.csv")),
                 "\"" + hex("82e082f182be82a290948146") + "0" + hex("2082b982a282a982a290948146") + "0\"\r\n");
    }

    void folderThatRefusesWriting()
    {
        m_fixture->playTwoAnswersByKeys();
        const DrillSnapshot before(m_fixture->drill());
        const QString folder = path("locked");
        QVERIFY(QDir().mkdir(folder));
        ReadOnlyFolder locked(folder);
        if (!locked.ready())
            QSKIP("this machine lets no folder refuse writing");
        QString error;
        auto choose = chooseInSaveDialog(folder + "/kekka");
        ModalAnswer<QMessageBox> errorBox([&](QMessageBox* box) {
            error = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        save();
        QCOMPARE(error, QStringLiteral("ファイル %1/kekka.csv を作成できません.").arg(folder));
        QVERIFY(filesIn(folder).isEmpty());
        QVERIFY(before.unchanged());
    }

    void fullDiskLeavesTheOldFileIntact()
    {
        const QByteArray old(64, 'o');
        writeFile(path("kekka.csv"), old);
        // A run of 200 problems makes a file far longer than the room left.
        QTest::keyClick(m_fixture->practice.startButton, Qt::Key_Return);
        for (int n = 1; n < 200; ++n)
            m_fixture->practice.startButton->click();
        const DrillSnapshot before(m_fixture->drill());
        QString error;
        std::shared_ptr<ModalAnswer<QMessageBox>> errorBox;
        std::shared_ptr<ModalAnswer<QMessageBox>> question;
        auto choose = chooseInSaveDialog(path("kekka.csv"), &question, [&](QMessageBox* replace) {
            errorBox = std::make_shared<ModalAnswer<QMessageBox>>([&](QMessageBox* box) {
                error = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            press(QMessageBox::Yes)(replace);
        });
        {
            FileSizeLimit limit(1024);
            save();
        }
        QVERIFY(question && question->answered());

        QVERIFY(errorBox && errorBox->answered());
        QCOMPARE(error, QStringLiteral("ストリームへの書き込みエラー."));
        QCOMPARE(readAll(path("kekka.csv")), old);
        QCOMPARE(filesIn(m_dir->path()), QStringList{"kekka.csv"});
        QVERIFY(before.unchanged());
    }
};

QTEST_MAIN(TestSaveResults)
#include "tst_save_results.moc"
