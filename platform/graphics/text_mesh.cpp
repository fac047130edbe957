/*
 * Turns a label into a draw record: the plain fields are copied as they are, and text with
 * possible tags is also parsed into styled spans. A text without '<' skips the parser and leaves
 * the spans empty.
 */
#include "platform/graphics/text_mesh.h"

#include "platform/graphics/render_enum_names.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"
#include "platform/text/rich_text.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(TextMesh)

void TextMesh::Reflect(TypeBuilder<TextMesh>& t) {
    t.Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("anchor", &TextMesh::anchor)
        .Field("bold", &TextMesh::bold)
        .Field("richText", &TextMesh::richText);
}

TextDraw TextMesh::ToDraw() const {
    TextDraw d;
    d.model = transform().localToWorldMatrix();
    // The raw string, tags included; the tag-free pieces are in the spans.
    d.text = text;
    d.color = color;
    d.characterSize = characterSize;
    d.fontSize = fontSize;
    d.anchor = anchor;
    d.bold = bold;
    // Plain text needs no runs; tagged text becomes one span per style.
    if (richText && text.find('<') != std::string::npos) {
        for (const TextRun& run : ParseRichText(text)) {
            TextSpan span;
            span.text = run.text;
            // A run without its own colour takes the label's.
            span.color = run.style.color.value_or(color);
            span.fontSize = run.style.FontSize(fontSize);
            // Tags can add bold but not remove it: on a bold label every span is bold.
            span.bold = run.style.bold || bold;
            span.italic = run.style.italic;
            d.spans.push_back(std::move(span));
        }
    }
    return d;
}

}  // namespace engine
