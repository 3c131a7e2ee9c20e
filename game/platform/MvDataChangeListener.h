// MvDataChangeListener: what an on-screen object implements to be told that the advertisement
// readiness changed. The object must also be an engine reference-counted object: AdData holds
// a counted reference to it while it is registered. The event code says what changed; AdData
// always sends AdData::AD_DATA_CHANGED.
#pragma once

class MvDataChangeListener {
public:
    virtual void dataChangedHandle(int eventCode) = 0;

protected:
    ~MvDataChangeListener() = default;
};
