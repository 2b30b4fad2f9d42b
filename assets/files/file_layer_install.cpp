/*
 * Starts the archive layer, then fills one record with its open, read, seek, search and folder
 * functions and hands that to the platform. The record's shutdown entry leads back to
 * endArchiveLayer, so the platform can end the layer.
 */
#include "assets/files/files.hpp"

void installArchiveFileLayer() {
    initArchiveLayer();  // -1 when it already runs, which is fine here
    FileLayer layer{};
    layer.open = openArchivedOrPlainFile;
    layer.close = closeArchivedOrPlainFile;
    layer.tell = tellArchivedOrPlainFile;
    layer.seek = seekArchivedOrPlainFile;
    layer.read = readArchivedOrPlainFile;
    layer.eof = eofArchivedOrPlainFile;
    layer.idle = isArchivedOrPlainFileIdle;
    layer.setCurrentDirectory = setArchivedOrPlainCurrentDirectory;
    layer.getCurrentDirectory = getArchivedOrPlainCurrentDirectory;
    layer.findFirst = findFirstArchivedOrPlain;
    layer.findNext = findNextArchivedOrPlain;
    layer.findClose = closeArchivedOrPlainSearch;
    layer.shutdown = endArchiveLayer;
    installFileLayer(layer);
}
