#pragma once
// A question put to file sessions in the order of FileSessionOperation; the
// first true answer ends the walk (AppEngine::queryFileSessions). GUI thread.
class FileSession;

class FileSessionQueryOperation
{
public:
    virtual bool query(FileSession& session) = 0;

protected:
    ~FileSessionQueryOperation() = default;
};
