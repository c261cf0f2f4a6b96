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
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// The file of a run in which 23 ÷ 5 was answered 4 remainder 3 and 17 ÷ 3
// was answered 4 remainder 2, in CP932 with CR LF.
const QByteArray kTwoAnswersFile =
    "\"" + Hex("82e082f182be82a290948146") + "2" + Hex("2082b982a282a982a290948146") + "1\"\r\n"  // もんだい数：2 せいかい数：1
    + "\"1\",\"" + Hex("819b") + "\",\"23" + Hex("8180") + "5=4 " + Hex("82a082dc82e8") + " 3\"\r\n"
    + "\"2\",\"" + Hex("817e") + "\",\"17" + Hex("8180") + "3=4 " + Hex("82a082dc82e8") + " 2\"\r\n";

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
ModalHelper ChooseInSaveDialog(const QString& name, std::shared_ptr<ModalHelper>* question = nullptr,
                               ModalHelper::Answer thenAnswer = {})
{
    return ModalHelper(
        [=](QWidget* modal) {
            QLineEdit* field = NameField(modal);
            QVERIFY(field);
            field->setText(name);
            if (question)
                *question = std::make_shared<ModalHelper>(thenAnswer, "QMessageBox");
            QTest::keyClick(field, Qt::Key_Return);
        },
        "QFileDialog");
}

ModalHelper::Answer Press(QMessageBox::StandardButton which)
{
    return [which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box && box->button(which));
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    };
}

QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }

struct DrillSnapshot {
    std::array<TProblem, kMaxProblems + 1> problems = Problems;
    std::int32_t problemNo = ProblemNo;
    std::int32_t correct = CorrectCount;
    bool Unchanged() const
    {
        return problemNo == ProblemNo && correct == CorrectCount
               && std::memcmp(problems.data(), Problems.data(), sizeof problems) == 0;
    }
};

}  // namespace

class TestSaveResults : public QObject {
    Q_OBJECT

    std::unique_ptr<PracticeFixture> fixture;
    std::unique_ptr<QTemporaryDir> dir;

    QString Path(const QString& name) const { return dir->filePath(name); }

    void Save()
    {
        QTest::mouseClick(Form1->Button5, Qt::LeftButton);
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
        ModalHelper look(
            [&](QWidget* modal) {
                auto* d = qobject_cast<QFileDialog*>(modal);
                QVERIFY(d);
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
            },
            "QFileDialog");
        Save();
        QVERIFY(look.Answered());
        QVERIFY(looked);
        QVERIFY(!look.LeftOpen());
    }

    void twoAnswersByteForByte()
    {
        PlayTwoAnswersByKeys();
        ModalHelper choose = ChooseInSaveDialog(Path("kekka"));
        Save();
        QVERIFY(choose.Answered());
        QCOMPARE(FilesIn(dir->path()), QStringList{"kekka.csv"});
        QCOMPARE(ReadAll(Path("kekka.csv")), kTwoAnswersFile);
        QVERIFY(fixture->dialogs.Count("QMessageBox") == 0);
    }

    // An ordinary CSV reader, told the file is Shift_JIS, reads the fields
    // back with the marks and the division sign intact.
    void readsBackInACsvReader()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        PlayTwoAnswersByKeys();
        ModalHelper choose = ChooseInSaveDialog(Path("kekka.csv"));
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
        PlayTwoAnswersByKeys();
        ModalHelper choose = ChooseInSaveDialog(Path("kekka"));
        Save();
        QLocale::setDefault(before);
        QVERIFY(choose.Answered());
        QCOMPARE(ReadAll(Path("kekka.csv")), kTwoAnswersFile);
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
        PlayTwoAnswersByKeys();
        ModalHelper choose = ChooseInSaveDialog(Path(chosen));
        Save();
        QVERIFY(choose.Answered());
        QCOMPARE(ReadAll(Path(written)), kTwoAnswersFile);
        const QString folder = QFileInfo(Path(written)).absolutePath();
        QCOMPARE(FilesIn(folder), QStringList{QFileInfo(written).fileName()});
    }

    void cancelWritesNothing()
    {
        PlayTwoAnswersByKeys();
        const DrillSnapshot before;
        ModalHelper cancel([](QWidget* modal) { QTest::keyClick(NameField(modal), Qt::Key_Escape); }, "QFileDialog");
        Save();
        QVERIFY(cancel.Answered());
        QVERIFY(FilesIn(dir->path()).isEmpty());
        QVERIFY(before.Unchanged());
    }

    // The dialog itself says the folder is missing and stays open for
    // another name; nothing is written and no error box follows.
    void folderMustExist()
    {
        PlayTwoAnswersByKeys();
        QString warning;
        QString warningTitle;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool openAfterWarning = false;
        std::shared_ptr<ModalHelper> notFound;
        ModalHelper choose(
            [&](QWidget* modal) {
                NameField(modal)->setText(Path("missing/kekka"));
                notFound = std::make_shared<ModalHelper>(
                    [&, modal](QWidget* box) {
                        warning = qobject_cast<QMessageBox*>(box)->text();
                        warningTitle = box->windowTitle();
                        icon = qobject_cast<QMessageBox*>(box)->icon();
                        QTest::keyClick(box, Qt::Key_Return);
                        // Back in the dialog: it must still be open. Give up.
                        QTimer::singleShot(0, modal, [&, modal] {
                            openAfterWarning = modal->isVisible();
                            QTest::keyClick(NameField(modal), Qt::Key_Escape);
                        });
                    },
                    "QMessageBox");
                QTest::keyClick(NameField(modal), Qt::Key_Return);
            },
            "QFileDialog");
        Save();
        QVERIFY(notFound && notFound->Answered());
        const QString expected =
            QCoreApplication::translate("QFileDialog",
                                        "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                .arg(Path("missing"));
        QCOMPARE(warning, expected);
        QCOMPARE(warningTitle, Form1->SaveDialog1->windowTitle());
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
        PlayTwoAnswersByKeys();
        ModalHelper choose = ChooseInSaveDialog(QStringLiteral("~/kekka"));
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
        QCOMPARE(ReadAll(Path("kekka.csv")), kTwoAnswersFile);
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
        PlayTwoAnswersByKeys();
        if (savedBefore) {
            ModalHelper choose = ChooseInSaveDialog(Path("kekka"));
            Save();
            QVERIFY(choose.Answered());
        }
        QString offeredFolder;
        QString offeredName;
        ModalHelper cancel(
            [&](QWidget* modal) {
                auto* d = qobject_cast<QFileDialog*>(modal);
                offeredFolder = d->directory().absolutePath();
                offeredName = NameField(d)->text();
                d->setDirectory(Path("other"));
                NameField(d)->setText(QStringLiteral("torikeshi"));
                auto* buttons = d->findChild<QDialogButtonBox*>();
                QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            },
            "QFileDialog");
        Save();
        QVERIFY(cancel.Answered());
        QCOMPARE(offeredName, savedBefore ? QStringLiteral("kekka") : QString());

        QString folderAgain;
        QString nameAgain;
        ModalHelper look(
            [&](QWidget* modal) {
                folderAgain = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
                nameAgain = NameField(modal)->text();
                QTest::keyClick(NameField(modal), Qt::Key_Escape);
            },
            "QFileDialog");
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
        PlayTwoAnswersByKeys();
        QString question;
        ModalHelper choose = ChooseInSaveDialog(Path("kekka"));
        ModalHelper replace(
            [&](QWidget* modal) {
                question = qobject_cast<QMessageBox*>(modal)->text();
                Press(yes ? QMessageBox::Yes : QMessageBox::No)(modal);
            },
            "QMessageBox");
        Save();
        QVERIFY(choose.Answered());
        QVERIFY(replace.Answered());
        QVERIFY2(question.contains("kekka.csv"), qPrintable(question));
        QCOMPARE(ReadAll(Path("kekka.csv")), yes ? kTwoAnswersFile : QByteArray("old"));
        QCOMPARE(FilesIn(dir->path()), QStringList{"kekka.csv"});
    }

    // The dialog's own question, for the very name chosen.
    void replacingTheChosenFileIsAskedByTheDialog()
    {
        WriteFile(Path("kekka.csv"), "old");
        PlayTwoAnswersByKeys();
        std::shared_ptr<ModalHelper> question;
        ModalHelper choose = ChooseInSaveDialog(Path("kekka.csv"), &question, Press(QMessageBox::Yes));
        Save();
        QVERIFY(question && question->Answered());
        QCOMPARE(ReadAll(Path("kekka.csv")), kTwoAnswersFile);
        // Only the dialog asked; the name written is the name it asked about.
        QCOMPARE(fixture->dialogs.Count("QMessageBox"), 1);
    }

    void savingTwiceGivesTheSameBytes()
    {
        PlayTwoAnswersByKeys();
        {
            ModalHelper choose = ChooseInSaveDialog(Path("kekka.txt"));
            Save();
        }
        const QByteArray first = ReadAll(Path("kekka.csv"));
        QString offered;
        std::shared_ptr<ModalHelper> question;
        ModalHelper again(
            [&](QWidget* modal) {
                offered = NameField(modal)->text();
                question = std::make_shared<ModalHelper>(Press(QMessageBox::Yes), "QMessageBox");
                QTest::keyClick(NameField(modal), Qt::Key_Return);
            },
            "QFileDialog");
        Save();
        QVERIFY(again.Answered());
        // The name as chosen is offered again, not the name written.
        QCOMPARE(offered, QStringLiteral("kekka.txt"));
        QVERIFY(question && question->Answered());
        QCOMPARE(first, kTwoAnswersFile);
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
            QTest::keyClick(Form1->Button1, Qt::Key_Return);
        ModalHelper choose = ChooseInSaveDialog(Path("kekka"));
        Save();
        QCOMPARE(ReadAll(Path("kekka.csv")),
                 "\"" + Hex("82e082f182be82a290948146") + "0" + Hex("2082b982a282a982a290948146") + "0\"\r\n");
    }

    void folderThatRefusesWriting()
    {
        PlayTwoAnswersByKeys();
        const DrillSnapshot before;
        const QString folder = Path("locked");
        QVERIFY(QDir().mkdir(folder));
        ReadOnlyFolder locked(folder);
        if (!locked.Ready())
            QSKIP("this machine lets no folder refuse writing");
        QString error;
        ModalHelper choose = ChooseInSaveDialog(folder + "/kekka");
        ModalHelper errorBox(
            [&](QWidget* modal) {
                error = qobject_cast<QMessageBox*>(modal)->text();
                QTest::keyClick(modal, Qt::Key_Return);
            },
            "QMessageBox");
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
        QTest::keyClick(Form1->Button1, Qt::Key_Return);
        for (int n = 1; n < 200; ++n)
            Form1->Button1Click();
        const DrillSnapshot before;
        QString error;
        std::shared_ptr<ModalHelper> errorBox;
        std::shared_ptr<ModalHelper> question;
        ModalHelper choose = ChooseInSaveDialog(Path("kekka.csv"), &question, [&](QWidget* modal) {
            errorBox = std::make_shared<ModalHelper>(
                [&](QWidget* box) {
                    error = qobject_cast<QMessageBox*>(box)->text();
                    QTest::keyClick(box, Qt::Key_Return);
                },
                "QMessageBox");
            Press(QMessageBox::Yes)(modal);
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
