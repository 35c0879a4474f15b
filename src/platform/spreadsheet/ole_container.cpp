// libgsf's headers come before Qt's: glib names some members "signals".
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include "ole_container.h"

#include "platform/errors.h"
#include "platform/translation.h"

#include <memory>
#include <mutex>

namespace spreadsheet {

namespace {

// unique_ptr skips its deleter for a null pointer, so a call that returned no object needs no
// special case here.
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, ErrorFree>;

void initialiseOnce()
{
    // call_once keeps gsf_init from running twice when threads arrive together. Reading and
    // writing both come through here before they create their first libgsf object.
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

[[noreturn]] void notAWorkbook()
{
    throw platform::Error(Plataforma::tr("O arquivo não é uma planilha do Excel 97-2003 (.xls)."));
}

// Writes to a GsfOutput and checks that it took the bytes.
void write(GsfOutput* output, const QByteArray& data)
{
    if (!gsf_output_write(output, static_cast<size_t>(data.size()), reinterpret_cast<const guint8*>(data.constData())))
        throw platform::Error(Plataforma::tr("Não foi possível montar a planilha."));
}

}  // namespace

QByteArray writeCompoundDocument(const char* streamName, const QByteArray& data)
{
    initialiseOnce();
    GObjectPtr<GsfOutput> sink(gsf_output_memory_new());
    {
        // The inner scope ends before the bytes are taken: the stream is released first, then the
        // document, while the sink they write to is still held.
        GObjectPtr<GsfOutfile> document(gsf_outfile_msole_new(sink.get()));
        GObjectPtr<GsfOutput> stream(gsf_outfile_new_child(document.get(), streamName, FALSE));
        write(stream.get(), data);
        // The stream's sectors are placed when it closes, the directory when the document does.
        if (!gsf_output_close(stream.get()) || !gsf_output_close(GSF_OUTPUT(document.get())))
            throw platform::Error(Plataforma::tr("Não foi possível montar a planilha."));
    }
    const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    // The bytes belong to the sink, so they are copied before it is released on return.
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(gsf_output_size(sink.get())));
}

QByteArray readCompoundStream(const QByteArray& document, const QStringList& streamNames)
{
    initialiseOnce();
    // FALSE leaves the buffer with document: libgsf neither copies nor frees it, so it must stay
    // in place while input, root and stream exist.
    GObjectPtr<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(document.constData()), document.size(), FALSE));
    GError* rawError = nullptr;
    GObjectPtr<GsfInfile> root(gsf_infile_msole_new(input.get(), &rawError));
    // Taking the error over before root is tested frees it on the throwing path too.
    GErrorPtr error(rawError);
    if (!root)
        notAWorkbook();
    // The order of streamNames is a preference: the first name present wins and later ones are not
    // looked at.
    for (const QString& name : streamNames) {
        GObjectPtr<GsfInput> stream(gsf_infile_child_by_name(root.get(), name.toUtf8().constData()));
        if (!stream)
            continue;
        // A stream is never larger than the document that holds it: a bigger size is a lie.
        const gsf_off_t size = gsf_input_size(stream.get());
        // Checked before the allocation below, which takes its size from the file.
        if (size < 0 || size > document.size())
            notAWorkbook();
        QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
        // An empty stream skips the read and comes back as empty data.
        if (size > 0 && !gsf_input_read(stream.get(), static_cast<size_t>(size), reinterpret_cast<guint8*>(data.data())))
            throw platform::Error(Plataforma::tr("A planilha está corrompida: o conteúdo do arquivo está incompleto."));
        return data;
    }
    // Reached when none of the names was found; the call does not return, so no value is needed
    // after it.
    notAWorkbook();
}

}  // namespace spreadsheet
