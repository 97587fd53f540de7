/*
 * Turns a parsed book source into resources: one container for each chapter, numbered in order
 * across all books, followed by one index container. Any failure stops the compile and writes a
 * message into `error`, prefixed with the place where it arose. On failure, `resources` may still
 * hold the articles compiled before it.
 */
#include "tools/book/book_compiler.h"

#include "tools/book/article_text.h"
#include "tools/book/container.h"
#include "tools/book/index_text.h"

bool CompileBook(const BookSource& source, std::vector<CompiledResource>& resources, std::string& error)
{
    resources.clear();
    // One text buffer is reused for every chapter and then for the index.
    std::vector<uint8_t> text;
    std::string why;
    int article = 0;
    for (const SourceBook& book : source.books) {
        for (const SourceChapter& chapter : book.chapters) {
            // Article numbers start at 1, so the first chapter's resource id is
            // ARTICLE_RESOURCE_BASE + 1.
            ++article;
            const std::string place = FormatPlace(source.fileName, chapter.line, book.name, chapter.number, 0);
            if (!BuildArticleText(book, chapter, text)) {
                error = place + "a text has no letter code";
                return false;
            }
            CompiledResource resource{static_cast<uint16_t>(ARTICLE_RESOURCE_BASE + article), {}};
            // The article number is written into both number fields of the container.
            auto number = static_cast<uint16_t>(article);
            if (!BuildContainer(number, number, text, resource.bytes, why)) {
                error = place + "the article does not fit its resource: " + why;
                return false;
            }
            resources.push_back(std::move(resource));
        }
    }
    // The chapter count is checked only after every chapter has compiled, so a wrong count is
    // reported only when no earlier error occurred.
    if (article != ARTICLE_COUNT) {
        error = source.fileName + ": the reader is built for " + std::to_string(ARTICLE_COUNT) +
                " chapters and the source holds " + std::to_string(article);
        return false;
    }
    if (!BuildIndexText(source, text)) {
        error = source.fileName + ": an index text has no letter code";
        return false;
    }
    CompiledResource index{INDEX_RESOURCE_ID, {}};
    if (!BuildContainer(INDEX_CONTAINER_NUMBER, INDEX_CONTAINER_NUMBER_AGAIN, text, index.bytes, why)) {
        error = source.fileName + ": the index does not fit its resource: " + why;
        return false;
    }
    resources.push_back(std::move(index));
    return true;
}

bool CompileBookText(std::string_view text, const std::string& fileName, std::vector<CompiledResource>& resources,
                     std::string& error)
{
    BookSource source;
    // Compiles only when the parse succeeds; a failed parse leaves its own message in `error`.
    return ParseBookSource(text, fileName, source, error) && CompileBook(source, resources, error);
}
