// Every text of the program has a finished translation in each translations/plochar_LANG.ts: the
// texts are read from the code afresh (lupdate, as `make translations` runs it, into a copy), and a
// text new in the code, or one whose translation is unfinished or empty, is named.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty when finished
};

QList<TsMessage> ReadTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value("type").toString();
            messages.last().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList Unfinished(const QList<TsMessage>& messages)
{
    QStringList named;
    for (const TsMessage& message : messages)
        if (!message.type.isEmpty() || message.translation.isEmpty())
            named.append(message.context + ": \"" + message.source + "\" (" +
                         (message.type.isEmpty() ? QString("empty") : message.type) + ")");
    return named;
}

}  // namespace

class TranslationsCompleteTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextHasAFinishedTranslation_data()
    {
        QTest::addColumn<QString>("ts");
        const QDir translations(PLOCHAR_SOURCE_DIR "/translations");
        const QStringList files = translations.entryList({"plochar_*.ts"}, QDir::Files);
        QVERIFY(files.contains("plochar_en.ts"));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << translations.filePath(file);
    }
    void everyTextHasAFinishedTranslation()
    {
        QFETCH(QString, ts);
        // As committed: nothing unfinished, nothing left over from texts the code no longer has.
        const QList<TsMessage> committed = ReadTs(ts);
        QVERIFY(!committed.isEmpty());
        const QStringList unfinishedAsCommitted = Unfinished(committed);
        QVERIFY2(unfinishedAsCommitted.isEmpty(), qPrintable("\n" + unfinishedAsCommitted.join('\n')));

        // Brought up to date with the code: a text without a translation comes in unfinished.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString updated = scratch.filePath("updated.ts");
        QVERIFY(QFile::copy(ts, updated));
        QProcess lupdate;
        lupdate.setWorkingDirectory(PLOCHAR_SOURCE_DIR);
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(PLOCHAR_LUPDATE,
                      {"-silent", "-I", "src", "-locations", "none", "-no-obsolete", "-tr-function-alias",
                       "QT_TRANSLATE_NOOP+=PLOCHAR_CORE_TEXT", "src/gui", "src/platform/CoreTexts.h", "-ts", updated});
        QVERIFY(lupdate.waitForFinished(120'000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        const QList<TsMessage> fresh = ReadTs(updated);
        const QStringList untranslated = Unfinished(fresh);
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable("\n" + untranslated.join('\n') + "\n(`make translations`, then translate these)"));
        // ...and none is left over: the committed file holds exactly the code's texts.
        QCOMPARE(fresh.size(), committed.size());
    }
};

QTEST_GUILESS_MAIN(TranslationsCompleteTest)
#include "TranslationsCompleteTest.moc"
