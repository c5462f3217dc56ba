/*
 * Writes an export_table to disk as CSV or PDF. save_table asks for a path and builds the bytes in
 * memory, from csv_text or pdf_of. It then writes them through QSaveFile. pdf_of lays out a
 * heading, an optional picture and an HTML table in a QTextDocument and prints it to A4 at 300
 * dpi.
 */
#include "class_overview/table_files.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

#include "foundation/sentence.h"

namespace quorvel {

namespace {

QString heading_of(const export_table& table) {
    // The title is escaped, so a name holding < or & prints as written.
    return QStringLiteral("<h2>%1</h2>").arg(QString::fromStdString(table.title).toHtmlEscaped());
}

QString html_of(const export_table& table) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const auto& c : table.columns)
        html += QStringLiteral("<th>%1</th>").arg(QString::fromStdString(c).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const auto& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const auto& cell : row)
            html += QStringLiteral("<td>%1</td>").arg(QString::fromStdString(cell).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QByteArray pdf_of(const export_table& table, const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The class's ten columns need the page's width; a child's six fit upright under the chart.
        pdf.setPageOrientation(table.columns.size() > 6 ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setResolution(300);
        pdf.setTitle(QString::fromStdString(table.title));
        pdf.setCreator(QStringLiteral("Quorvel"));
        QTextDocument page;
        page.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        if (!picture.isNull()) {
            // The picture is registered under the name the img tag uses, so the page takes it from
            // memory, scaled to 640 wide.
            page.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quorvel:chart")), picture);
            page.setHtml(heading_of(table) +
                         QStringLiteral("<p><img src=\"quorvel:chart\" width=\"640\"></p>") + html_of(table));
        } else {
            page.setHtml(heading_of(table) + html_of(table));
        }
        page.print(&pdf);
    }
    return bytes;
}

bool save_table(services& s, const export_table& table, table_format format,
                const std::string& suggested_name, const QImage& picture) {
    const bool csv = format == table_format::csv;
    const auto chosen =
        s.ask.save_file(csv ? "Save as CSV" : "Save as PDF", suggested_name + (csv ? ".csv" : ".pdf"),
                        csv ? "CSV files (*.csv)" : "PDF files (*.pdf)");
    // A cancelled dialog returns false with no warning.
    if (!chosen) return false;
    const QByteArray bytes = csv ? QByteArray::fromStdString(csv_text(table)) : pdf_of(table, picture);
    QSaveFile file(QString::fromStdString(*chosen));
    // Each step stops the chain on failure, and a short write stops it before commit. Only commit
    // puts the file under the chosen name.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        s.ask.warn("Not saved",
                   sentence("The file %1 could not be written: %2 Nothing was changed; the table is "
                            "still here to save somewhere else.",
                            {*chosen, file.errorString().toStdString() + "."}));
    }
    return written;
}

} // namespace quorvel
