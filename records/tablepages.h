#pragma once

#include <QTextDocument>

#include <functional>
#include <memory>

class QPrinter;

// The document of rows [first, first + count) of a long table, with the header row and, on the
// first page, the heading.
using TablePage = std::function<std::unique_ptr<QTextDocument>(int first, int count)>;

// Prints a table of the given number of rows with the look of QTextDocument::print (2 cm
// margins, the page number at the foot on the right), but as one document per page: printing
// one long table as a whole costs more than linear time, since every page goes through all its
// rows again. The printer's page range is kept.
void printTablePages(QPrinter *printer, int rows, const TablePage &page);
