// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the run from the practice window: the save dialog, the name written,
// the questions before replacing a file, and the bytes on disk.
#include "FileSystemLimits.h"
#include "PracticeFixture.h"
#include "SaveDialog.h"
#include "UnexpectedErrorBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QLineEdit* NameField(QWidget* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Answers the next save dialog as a pupil does: types the name and presses
// Enter. `thenAnswer` runs on the question the dialog itself may ask.
using BoxAnswer = ModalAnswer<QMessageBox>::Answer;

ModalAnswer<QFileDialog> ChooseInSaveDialog(const QString& name,
                                            std::shared_ptr<ModalAnswer<QMessageBox>>* question = nullptr,
                                            BoxAnswer thenAnswer = {},
                                            std::source_location armed = std::source_location::current())
{
    return ModalAnswer<QFileDialog>(
        [=](QFileDialog* modal) {
            QLineEdit* field = NameField(modal);
            QVERIFY(field);
            field->setText(name);
            if (question)
                *question = std::make_shared<ModalAnswer<QMessageBox>>(thenAnswer);
            QTest::keyClick(field, Qt::Key_Return);
        },
        5000, armed);
}

BoxAnswer Press(QMessageBox::StandardButton which)
{
    return [which](QMessageBox* box) {
        QVERIFY(box->button(which));
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    };
}

QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }

// The run as it stood when this was made.
struct RunSnapshot {
    explicit RunSnapshot(const Drill& run) : run(run), then(run) {}
    bool Unchanged() const
    {
        return run.ShownNumber() == then.ShownNumber() && run.RightCount() == then.RightCount()
               && std::ranges::equal(run.Answered(), then.Answered()) && run.ShownProblem() == then.ShownProblem();
    }
    const Drill& run;
    const Drill then;
};

}  // namespace

class TestSaveResults : public QObject {
    Q_OBJECT

    std::unique_ptr<PracticeFixture> fixture;
    std::unique_ptr<QTemporaryDir> dir;

    QString Path(const QString& name) const { return dir->filePath(name); }

    void Save()
    {
        QTest::mouseClick(fixture->practice.saveButton, Qt::LeftButton);
    }

private slots:
    void initTestCase() { PrepareLook(); }
    void init()
    {
        fixture = std::make_unique<PracticeFixture>();
        QVERIFY(fixture->ready);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup()
    {
        fixture.reset();
        dir.reset();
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
                QVERIFY(NameField(d)->text().isEmpty());
                QTest::keyClick(NameField(d), Qt::Key_Escape);
            });
        Save();
        QVERIFY(look.Answered());
        QVERIFY(looked);
        QVERIFY(!look.LeftOpen());
    }

    void twoAnswersByteForByte()
    {
        fixture->PlayTwoAnswersByKeys();
        auto choose = ChooseInSaveDialog(Path("kekka"));
        Save();
        QVERIFY(choose.Answered());
        QCOMPARE(FilesIn(dir->path()), QStringList{"kekka.csv"});
        QCOMPARE(ReadAll(Path("kekka.csv")), TwoAnswersFileBytes());
        QVERIFY(fixture->dialogs.Count("QMessageBox") == 0);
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
        QTest::newRow("17 ÷ 3 answered 4 あまり 5") << 17 << 3 << "4" << "5";
        QTest::newRow("8 ÷ 2 answered 3 あまり 2") << 8 << 2 << "3" << "2";
    }

    void remainderNotBelowTheDivisorIsMarkedWrong()
    {
        QFETCH(int, dividend);
        QFETCH(int, divisor);
        QFETCH(QString, quotient);
        QFETCH(QString, remainder);
        fixture->StartWith({{dividend, divisor}});
        fixture->Play(quotient, remainder);
        auto choose = ChooseInSaveDialog(Path("kekka"));
        Save();
        QVERIFY(choose.Answered());
        // "もんだい数：1 せいかい数：0" / "1","×","<dividend>÷<divisor>=<quotient> あまり <remainder>"
        const QByteArray expected = "\"" + Hex("82e082f182be82a290948146") + "1" + Hex("2082b982a282a982a290948146")
                                    + "0\"\r\n" + "\"1\",\"" + Hex("817e") + "\",\"" + QByteArray::number(dividend)
                                    + Hex("8180") + QByteArray::number(divisor) + "=" + quotient.toLatin1() + " "
                                    + Hex("82a082dc82e8") + " " + remainder.toLatin1() + "\"\r\n";
        QCOMPARE(ReadAll(Path("kekka.csv")), expected);
    }

    // An ordinary CSV reader, told the file is Shift_JIS, reads the fields
    // back with the marks and the division sign intact.
    void readsBackInACsvReader()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        fixture->PlayTwoAnswersByKeys();
        auto choose = ChooseInSaveDialog(Path("kekka.csv"));
        Save();
        QProcess reader;
        reader.start(python, {"-c",
                              "import csv, json, sys\n"
                              "with open(sys.argv[1], encoding='shift_jis', newline='') as f:\n"
                              "    print(json.dumps(list(csv.reader(f))))\n",
                              Path("kekka.csv")});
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
        fixture->PlayTwoAnswersByKeys();
        auto choose = ChooseInSaveDialog(Path("kekka"));
        Save();
        QLocale::setDefault(before);
        QVERIFY(choose.Answered());
        QCOMPARE(ReadAll(Path("kekka.csv")), TwoAnswersFileBytes());
    }

    void nameWritten_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("other extension replaced") << "kekka.txt" << "kekka.csv";
        QTest::newRow("no extension") << "kekka" << "kekka.csv";
        QTest::newRow("csv kept") << "kekka.csv" << "kekka.csv";
        QTest::newRow("only the last extension") << "a.b.c" << "a.b.csv";
        QTest::newRow("bare dot at the end") << "kekka." << "kekka.csv";
        QTest::newRow("dot in a folder name") << "sub.d/kekka" << "sub.d/kekka.csv";
    }

    void nameWritten()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QVERIFY(QDir(dir->path()).mkdir("sub.d"));
        fixture->PlayTwoAnswersByKeys();
        auto choose = ChooseInSaveDialog(Path(chosen));
        Save();
        QVERIFY(choose.Answered());
        QCOMPARE(ReadAll(Path(written)), TwoAnswersFileBytes());
        const QString folder = QFileInfo(Path(written)).absolutePath();
        QCOMPARE(FilesIn(folder), QStringList{QFileInfo(written).fileName()});
    }

    void cancelWritesNothing()
    {
        fixture->PlayTwoAnswersByKeys();
        const RunSnapshot before(fixture->Run());
        ModalAnswer<QFileDialog> cancel([](QFileDialog* modal) { QTest::keyClick(NameField(modal), Qt::Key_Escape); });
        Save();
        QVERIFY(cancel.Answered());
        QVERIFY(FilesIn(dir->path()).isEmpty());
        QVERIFY(before.Unchanged());
    }

    // The dialog itself says the folder is missing and stays open for
    // another name; nothing is written and no error box follows.
    void folderMustExist()
    {
        fixture->PlayTwoAnswersByKeys();
        QString warning;
        QString warningTitle;
        QString dialogTitle;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool openAfterWarning = false;
        std::shared_ptr<ModalAnswer<QMessageBox>> notFound;
        ModalAnswer<QFileDialog> choose(
            [&](QFileDialog* modal) {
                dialogTitle = modal->windowTitle();
                NameField(modal)->setText(Path("missing/kekka"));
                notFound = std::make_shared<ModalAnswer<QMessageBox>>(
                    [&, modal](QMessageBox* box) {
                        warning = box->text();
                        warningTitle = box->windowTitle();
                        icon = box->icon();
                        QTest::keyClick(box, Qt::Key_Return);
                        // Back in the dialog: it must still be open. Give up.
                        QTimer::singleShot(0, modal, [&, modal] {
                            openAfterWarning = modal->isVisible();
                            QTest::keyClick(NameField(modal), Qt::Key_Escape);
                        });
                    });
                QTest::keyClick(NameField(modal), Qt::Key_Return);
            });
        Save();
        QVERIFY(notFound && notFound->Answered());
        const QString expected =
            QCoreApplication::translate("QFileDialog",
                                        "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                .arg(Path("missing"));
        QCOMPARE(warning, expected);
        QCOMPARE(warningTitle, dialogTitle);
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(openAfterWarning);
        QCOMPARE(fixture->dialogs.Count("QMessageBox"), 1);
        QVERIFY(FilesIn(dir->path()).isEmpty());
    }

    // "~" is the home folder, as the dialog itself takes it.
    void tildeIsTheHomeFolder()
    {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(dir->path()));
        fixture->PlayTwoAnswersByKeys();
        auto choose = ChooseInSaveDialog(QStringLiteral("~/kekka"));
        {
            // A refusal of the name would otherwise wait for an answer.
            const UnexpectedErrorBox refusal;
            Save();
            qputenv("HOME", home);
            QCOMPARE(refusal.Text(), QString());
        }
        QVERIFY(choose.Answered());
        QCOMPARE(fixture->dialogs.Count("QMessageBox"), 0);
        QCOMPARE(FilesIn(dir->path()), QStringList{"kekka.csv"});
        QCOMPARE(ReadAll(Path("kekka.csv")), TwoAnswersFileBytes());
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
        QVERIFY(QDir(dir->path()).mkdir("other"));
        fixture->PlayTwoAnswersByKeys();
        if (savedBefore) {
            auto choose = ChooseInSaveDialog(Path("kekka"));
            Save();
            QVERIFY(choose.Answered());
        }
        QString offeredFolder;
        QString offeredName;
        ModalAnswer<QFileDialog> cancel(
            [&](QFileDialog* d) {
                offeredFolder = d->directory().absolutePath();
                offeredName = NameField(d)->text();
                d->setDirectory(Path("other"));
                NameField(d)->setText(QStringLiteral("torikeshi"));
                auto* buttons = d->findChild<QDialogButtonBox*>();
                QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            });
        Save();
        QVERIFY(cancel.Answered());
        QCOMPARE(offeredName, savedBefore ? QStringLiteral("kekka") : QString());

        QString folderAgain;
        QString nameAgain;
        ModalAnswer<QFileDialog> look([&](QFileDialog* modal) {
            folderAgain = modal->directory().absolutePath();
            nameAgain = NameField(modal)->text();
            QTest::keyClick(NameField(modal), Qt::Key_Escape);
        });
        Save();
        QVERIFY(look.Answered());
        QCOMPARE(nameAgain, offeredName);
        QCOMPARE(folderAgain, offeredFolder);
        QCOMPARE(FilesIn(dir->path()), savedBefore ? QStringList{"kekka.csv"} : QStringList());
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
        WriteFile(Path("kekka.csv"), "old");
        fixture->PlayTwoAnswersByKeys();
        QString question;
        auto choose = ChooseInSaveDialog(Path("kekka"));
        ModalAnswer<QMessageBox> replace([&](QMessageBox* box) {
            question = box->text();
            Press(yes ? QMessageBox::Yes : QMessageBox::No)(box);
        });
        Save();
        QVERIFY(choose.Answered());
        QVERIFY(replace.Answered());
        QVERIFY2(question.contains("kekka.csv"), qPrintable(question));
        QCOMPARE(ReadAll(Path("kekka.csv")), yes ? TwoAnswersFileBytes() : QByteArray("old"));
        QCOMPARE(FilesIn(dir->path()), QStringList{"kekka.csv"});
    }

    // The dialog's own question, for the very name chosen.
    void replacingTheChosenFileIsAskedByTheDialog()
    {
        WriteFile(Path("kekka.csv"), "old");
        fixture->PlayTwoAnswersByKeys();
        std::shared_ptr<ModalAnswer<QMessageBox>> question;
        auto choose = ChooseInSaveDialog(Path("kekka.csv"), &question, Press(QMessageBox::Yes));
        Save();
        QVERIFY(question && question->Answered());
        QCOMPARE(ReadAll(Path("kekka.csv")), TwoAnswersFileBytes());
        // Only the dialog asked; the name written is the name it asked about.
        QCOMPARE(fixture->dialogs.Count("QMessageBox"), 1);
    }

    void savingTwiceGivesTheSameBytes()
    {
        fixture->PlayTwoAnswersByKeys();
        {
            auto choose = ChooseInSaveDialog(Path("kekka.txt"));
            Save();
        }
        const QByteArray first = ReadAll(Path("kekka.csv"));
        QString offered;
        std::shared_ptr<ModalAnswer<QMessageBox>> question;
        ModalAnswer<QFileDialog> again([&](QFileDialog* modal) {
            offered = NameField(modal)->text();
            question = std::make_shared<ModalAnswer<QMessageBox>>(Press(QMessageBox::Yes));
            QTest::keyClick(NameField(modal), Qt::Key_Return);
        });
        Save();
        QVERIFY(again.Answered());
        // The name as chosen is offered again, not the name written.
        QCOMPARE(offered, QStringLiteral("kekka.txt"));
        QVERIFY(question && question->Answered());
        QCOMPARE(first, TwoAnswersFileBytes());
        QCOMPARE(ReadAll(Path("kekka.csv")), first);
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
            QTest::keyClick(fixture->practice.startButton, Qt::Key_Return);
        auto choose = ChooseInSaveDialog(Path("kekka"));
        Save();
        QCOMPARE(ReadAll(Path("kekka.csv")),
                 "\"" + Hex("82e082f182be82a290948146") + "0" + Hex("2082b982a282a982a290948146") + "0\"\r\n");
    }

    void folderThatRefusesWriting()
    {
        fixture->PlayTwoAnswersByKeys();
        const RunSnapshot before(fixture->Run());
        const QString folder = Path("locked");
        QVERIFY(QDir().mkdir(folder));
        ReadOnlyFolder locked(folder);
        if (!locked.Ready())
            QSKIP("this machine lets no folder refuse writing");
        QString error;
        auto choose = ChooseInSaveDialog(folder + "/kekka");
        ModalAnswer<QMessageBox> errorBox([&](QMessageBox* box) {
            error = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        Save();
        QCOMPARE(error, QStringLiteral("ファイル %1/kekka.csv を作成できません.").arg(folder));
        QVERIFY(FilesIn(folder).isEmpty());
        QVERIFY(before.Unchanged());
    }

    void fullDiskLeavesTheOldFileIntact()
    {
        const QByteArray old(64, 'o');
        WriteFile(Path("kekka.csv"), old);
        // A run of 200 problems makes a file far longer than the room left.
        QTest::keyClick(fixture->practice.startButton, Qt::Key_Return);
        for (int n = 1; n < 200; ++n)
            fixture->practice.startButton->click();
        const RunSnapshot before(fixture->Run());
        QString error;
        std::shared_ptr<ModalAnswer<QMessageBox>> errorBox;
        std::shared_ptr<ModalAnswer<QMessageBox>> question;
        auto choose = ChooseInSaveDialog(Path("kekka.csv"), &question, [&](QMessageBox* replace) {
            errorBox = std::make_shared<ModalAnswer<QMessageBox>>([&](QMessageBox* box) {
                error = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            Press(QMessageBox::Yes)(replace);
        });
        {
            FileSizeLimit limit(1024);
            Save();
        }
        QVERIFY(question && question->Answered());

        QVERIFY(errorBox && errorBox->Answered());
        QCOMPARE(error, QStringLiteral("ストリームへの書き込みエラー."));
        QCOMPARE(ReadAll(Path("kekka.csv")), old);
        QCOMPARE(FilesIn(dir->path()), QStringList{"kekka.csv"});
        QVERIFY(before.Unchanged());
    }
};

QTEST_MAIN(TestSaveResults)
#include "tst_save_results.moc"
