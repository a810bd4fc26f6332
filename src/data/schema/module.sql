-- The cheque module's upgrade of a suite database: what the module adds to the
-- tables the suite's installer created (suite.sql shows them). Numbered steps,
-- each recorded in CHEQUE_ATUALIZACAO once applied; every object is created
-- only when it is missing, so the file can be run any number of times, also
-- after a run that stopped halfway. No row of the suite's tables is changed.
-- Run by scripts/upgrade-database.sh as the database's owner or SYSDBA, on a
-- WIN1252 database in dialect 3, with the UTF8 connection character set.
-- The program checks at start that the last step here is recorded
-- (SchemaCheck::LatestStep): a new step raises that number too.

-- Step 0: the record of the steps applied. Everyone may read it: the program
-- checks it at start with the station's user.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CHEQUE_ATUALIZACAO')) THEN
    BEGIN
        EXECUTE STATEMENT 'CREATE TABLE CHEQUE_ATUALIZACAO (
            PASSO        INTEGER NOT NULL,
            DESCRICAO    VARCHAR(200) NOT NULL,
            APLICADO_EM  TIMESTAMP NOT NULL,
            APLICADO_POR VARCHAR(63) NOT NULL,
            CONSTRAINT PK_CHEQUE_ATUALIZACAO PRIMARY KEY (PASSO))';
        EXECUTE STATEMENT 'GRANT SELECT ON CHEQUE_ATUALIZACAO TO PUBLIC';
    END
END^
SET TERM ; ^
COMMIT;

-- Step 1: one row per cheque ever recorded (bank, agency, account and number in
-- capitals, empty for null), taken by the station recording it before it looks
-- for the cheque in CHEQUE_CONTROLE: two stations recording the same cheque at
-- once are served one after the other, and the second finds the first one's
-- row. CHEQUE_CONTROLE keeps no unique key of its own, so a register holding
-- duplicates from before stays valid. It starts empty: older cheques are found
-- in CHEQUE_CONTROLE itself.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CHEQUE_CONTROLE_CHAVE')) THEN
        EXECUTE STATEMENT 'CREATE TABLE CHEQUE_CONTROLE_CHAVE (
            CHEQUE  VARCHAR(30) NOT NULL,
            BANCO   VARCHAR(10) NOT NULL,
            AGENCIA VARCHAR(30) NOT NULL,
            CONTA   VARCHAR(30) NOT NULL,
            CONSTRAINT PK_CHEQUE_CONTROLE_CHAVE PRIMARY KEY (CHEQUE, BANCO, AGENCIA, CONTA))';
END^
SET TERM ; ^
COMMIT;
INSERT INTO CHEQUE_ATUALIZACAO (PASSO, DESCRICAO, APLICADO_EM, APLICADO_POR)
SELECT 1, 'Tabela CHEQUE_CONTROLE_CHAVE: um cheque gravado por uma estação de cada vez', CURRENT_TIMESTAMP, CURRENT_USER
FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CHEQUE_ATUALIZACAO WHERE PASSO = 1);
COMMIT;

-- Step 2: the register's search indexes. A query reaches each one only when it
-- repeats its condition exactly:
--   IDX_CHEQUE_CONTROLE_CHEQUE, duplicate check (the cheque number is the most
--     selective of the four):  WHERE UPPER(CHEQUE) = UPPER(?) AND UPPER(BANCO) = UPPER(?)
--                                AND UPPER(AGENCIA) = UPPER(?) AND UPPER(CONTA) = UPPER(?)
--   IDX_CHEQUE_CONTROLE_REFERENCIA, earlier cheque of the same document:
--                              WHERE EMPRESA = ? AND REF_TIPO = ? AND REF_CHAVE1 = ? [AND REF_CHAVE2 = ?]
--   IDX_CHEQUE_CONTROLE_DATA, register screen's recording-date period:  WHERE DATA BETWEEN ? AND ?
--   IDX_CHEQUE_CONTROLE_DATACHEQUE, register screen's cheque-date period: the date
--     written on the cheque is kept as DIA, the month's name in MES and ANO; the
--     key is its sortable text "yyyymmdd", NULL when MES is not a month name (such
--     a row is in no period):  WHERE <the indexed expression> BETWEEN ? AND ?
--   IDX_CHEQUE_CONTROLE_CONTA, register screen's exact account filter:  WHERE CONTA = ?
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_CONTROLE_CHEQUE')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_CONTROLE_CHEQUE ON CHEQUE_CONTROLE
            COMPUTED BY (UPPER(CHEQUE))';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_CONTROLE_REFERENCIA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_CONTROLE_REFERENCIA ON CHEQUE_CONTROLE
            (EMPRESA, REF_TIPO, REF_CHAVE1)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_CONTROLE_DATA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_CONTROLE_DATA ON CHEQUE_CONTROLE (DATA)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_CONTROLE_DATACHEQUE')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_CONTROLE_DATACHEQUE ON CHEQUE_CONTROLE COMPUTED BY (
            ANO || CASE LOWER(MES)
                WHEN ''janeiro'' THEN ''01'' WHEN ''fevereiro'' THEN ''02'' WHEN ''marco'' THEN ''03''
                WHEN ''março'' THEN ''03'' WHEN ''abril'' THEN ''04'' WHEN ''maio'' THEN ''05''
                WHEN ''junho'' THEN ''06'' WHEN ''julho'' THEN ''07'' WHEN ''agosto'' THEN ''08''
                WHEN ''setembro'' THEN ''09'' WHEN ''outubro'' THEN ''10'' WHEN ''novembro'' THEN ''11''
                WHEN ''dezembro'' THEN ''12'' END || LPAD(DIA, 2, ''0''))';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_CONTROLE_CONTA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_CONTROLE_CONTA ON CHEQUE_CONTROLE (CONTA)';
END^
SET TERM ; ^
COMMIT;
INSERT INTO CHEQUE_ATUALIZACAO (PASSO, DESCRICAO, APLICADO_EM, APLICADO_POR)
SELECT 2, 'Índices de pesquisa da lista de cheques impressos (CHEQUE_CONTROLE)', CURRENT_TIMESTAMP, CURRENT_USER
FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CHEQUE_ATUALIZACAO WHERE PASSO = 2);
COMMIT;

-- Step 3: stored report templates. A report is identified by (FORMULARIO,
-- COMPONENTE), reached with WHERE PASTA = 0 AND FORMULARIO = ? AND COMPONENTE = ?.
-- New templates arrive with CODIGO 0 and the database numbers them (read the
-- number back with INSERT ... RETURNING CODIGO), from a sequence that starts
-- after the templates already there.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_RB_RELATORIOS_REPORT')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_RB_RELATORIOS_REPORT ON RB_RELATORIOS (FORMULARIO, COMPONENTE)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_RB_RELATORIOS')) THEN
        EXECUTE STATEMENT 'CREATE SEQUENCE GEN_RB_RELATORIOS';
END^
SET TERM ; ^
COMMIT;
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE highest INTEGER;
BEGIN
    SELECT COALESCE(MAX(CODIGO), 0) FROM RB_RELATORIOS INTO :highest;
    IF (GEN_ID(GEN_RB_RELATORIOS, 0) < highest) THEN
        highest = GEN_ID(GEN_RB_RELATORIOS, highest - GEN_ID(GEN_RB_RELATORIOS, 0));
    IF (NOT EXISTS (SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'RB_RELATORIOS_BI')) THEN
    BEGIN
        EXECUTE STATEMENT 'CREATE TRIGGER RB_RELATORIOS_BI FOR RB_RELATORIOS
            ACTIVE BEFORE INSERT POSITION 0
            AS
            BEGIN
                IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
                    NEW.CODIGO = NEXT VALUE FOR GEN_RB_RELATORIOS;
            END';
    END
END^
SET TERM ; ^
COMMIT;
-- The trigger takes numbers for whoever inserts a template.
GRANT USAGE ON SEQUENCE GEN_RB_RELATORIOS TO TRIGGER RB_RELATORIOS_BI;
COMMIT;
INSERT INTO CHEQUE_ATUALIZACAO (PASSO, DESCRICAO, APLICADO_EM, APLICADO_POR)
SELECT 3, 'Numeração dos modelos de relatório (RB_RELATORIOS) e seu índice', CURRENT_TIMESTAMP, CURRENT_USER
FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CHEQUE_ATUALIZACAO WHERE PASSO = 3);
COMMIT;

-- Step 4: GEN_CHEQUES never behind the register: a sequence restarted or restored
-- below MAX(NUMERO) would make every new row collide with an old one.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE highest INTEGER;
BEGIN
    SELECT COALESCE(MAX(NUMERO), 0) FROM CHEQUE_CONTROLE INTO :highest;
    IF (GEN_ID(GEN_CHEQUES, 0) < highest) THEN
        highest = GEN_ID(GEN_CHEQUES, highest - GEN_ID(GEN_CHEQUES, 0));
END^
SET TERM ; ^
COMMIT;
INSERT INTO CHEQUE_ATUALIZACAO (PASSO, DESCRICAO, APLICADO_EM, APLICADO_POR)
SELECT 4, 'Sequência GEN_CHEQUES acima do maior NUMERO da lista de cheques impressos', CURRENT_TIMESTAMP, CURRENT_USER
FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CHEQUE_ATUALIZACAO WHERE PASSO = 4);
COMMIT;

-- Step 5: the suite's users reach what the module added. Whoever may record
-- printed cheques (insert into CHEQUE_CONTROLE, as a user or through a role) may
-- take a cheque's key row.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE grantee VARCHAR(63);
DECLARE grantee_type SMALLINT;
BEGIN
    FOR SELECT DISTINCT TRIM(P.RDB$USER), P.RDB$USER_TYPE FROM RDB$USER_PRIVILEGES P
        WHERE P.RDB$RELATION_NAME = 'CHEQUE_CONTROLE' AND P.RDB$PRIVILEGE = 'I'
          AND P.RDB$USER_TYPE IN (8, 13)
          AND NOT EXISTS (SELECT 1 FROM RDB$USER_PRIVILEGES K
                          WHERE K.RDB$RELATION_NAME = 'CHEQUE_CONTROLE_CHAVE' AND K.RDB$PRIVILEGE = 'I'
                            AND K.RDB$USER = P.RDB$USER AND K.RDB$USER_TYPE = P.RDB$USER_TYPE)
        INTO :grantee, :grantee_type DO
    BEGIN
        IF (grantee = 'PUBLIC') THEN
            EXECUTE STATEMENT 'GRANT SELECT, INSERT, UPDATE ON CHEQUE_CONTROLE_CHAVE TO PUBLIC';
        ELSE IF (grantee_type = 13) THEN
            EXECUTE STATEMENT 'GRANT SELECT, INSERT, UPDATE ON CHEQUE_CONTROLE_CHAVE TO ROLE "' || grantee || '"';
        ELSE
            EXECUTE STATEMENT 'GRANT SELECT, INSERT, UPDATE ON CHEQUE_CONTROLE_CHAVE TO USER "' || grantee || '"';
    END
END^
SET TERM ; ^
COMMIT;
INSERT INTO CHEQUE_ATUALIZACAO (PASSO, DESCRICAO, APLICADO_EM, APLICADO_POR)
SELECT 5, 'Permissões dos usuários que gravam cheques na tabela CHEQUE_CONTROLE_CHAVE', CURRENT_TIMESTAMP, CURRENT_USER
FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CHEQUE_ATUALIZACAO WHERE PASSO = 5);
COMMIT;

-- Step 6: the cheque-book ledger. CHEQUE_TALAO holds the books of leaves of an
-- account (first and last leaf); CHEQUE_INUTILIZADO one row per voided leaf,
-- with its reason (I spoiled in the printer, C cancelled before delivery, E lost
-- or stolen, O other) and the register row it voids, if any; CHEQUE_EVENTO one
-- row per print, reprint, deletion, restore and void, written in the same
-- transaction as the event, with who, where and when. Bank, agency, account and
-- cheque of the last two are stored as CHEQUE_CONTROLE_CHAVE stores them:
-- trimmed, in capitals, empty for null. The leaves of an account are found in
-- the register through IDX_CHEQUE_CONTROLE_FOLHAS:
--                              WHERE UPPER(CONTA) = UPPER(?)
-- A station takes a leaf by inserting its key row in CHEQUE_CONTROLE_CHAVE and
-- gives it back, when nothing was printed on it, by deleting that row.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_CHEQUE_TALAO')) THEN
        EXECUTE STATEMENT 'CREATE SEQUENCE GEN_CHEQUE_TALAO';
    IF (NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_CHEQUE_EVENTO')) THEN
        EXECUTE STATEMENT 'CREATE SEQUENCE GEN_CHEQUE_EVENTO';
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CHEQUE_TALAO')) THEN
        EXECUTE STATEMENT 'CREATE TABLE CHEQUE_TALAO (
            ID          INTEGER NOT NULL,
            EMPRESA     INTEGER,
            BANCO       VARCHAR(10) NOT NULL,
            AGENCIA     VARCHAR(30) NOT NULL,
            CONTA       VARCHAR(30) NOT NULL,
            PRIMEIRA    INTEGER NOT NULL,
            ULTIMA      INTEGER NOT NULL,
            RECEBIDO_EM DATE,
            OBS         VARCHAR(200),
            CONSTRAINT PK_CHEQUE_TALAO PRIMARY KEY (ID),
            CONSTRAINT CK_CHEQUE_TALAO_FOLHAS CHECK (PRIMEIRA >= 1 AND ULTIMA >= PRIMEIRA))';
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CHEQUE_INUTILIZADO')) THEN
        EXECUTE STATEMENT 'CREATE TABLE CHEQUE_INUTILIZADO (
            BANCO     VARCHAR(10) NOT NULL,
            AGENCIA   VARCHAR(30) NOT NULL,
            CONTA     VARCHAR(30) NOT NULL,
            CHEQUE    VARCHAR(30) NOT NULL,
            MOTIVO    CHAR(1) NOT NULL,
            DESCRICAO VARCHAR(200),
            NUMERO    INTEGER,
            EM        TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
            USUARIO   VARCHAR(63) DEFAULT CURRENT_USER NOT NULL,
            ESTACAO   VARCHAR(63),
            CONSTRAINT PK_CHEQUE_INUTILIZADO PRIMARY KEY (BANCO, AGENCIA, CONTA, CHEQUE),
            CONSTRAINT CK_CHEQUE_INUTILIZADO_MOTIVO CHECK (MOTIVO IN (''I'', ''C'', ''E'', ''O'')))';
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CHEQUE_EVENTO')) THEN
        EXECUTE STATEMENT 'CREATE TABLE CHEQUE_EVENTO (
            ID              INTEGER NOT NULL,
            NUMERO          INTEGER,
            BANCO           VARCHAR(10),
            AGENCIA         VARCHAR(30),
            CONTA           VARCHAR(30),
            CHEQUE          VARCHAR(30),
            EVENTO          VARCHAR(12) NOT NULL,
            DESCRICAO       VARCHAR(200),
            EM              TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
            USUARIO_BANCO   VARCHAR(63) DEFAULT CURRENT_USER NOT NULL,
            USUARIO_SISTEMA VARCHAR(63),
            ESTACAO         VARCHAR(63),
            CONSTRAINT PK_CHEQUE_EVENTO PRIMARY KEY (ID))';
END^
SET TERM ; ^
COMMIT;
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_TALAO_CONTA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_TALAO_CONTA ON CHEQUE_TALAO (BANCO, AGENCIA, CONTA)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_EVENTO_NUMERO')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_EVENTO_NUMERO ON CHEQUE_EVENTO (NUMERO)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_EVENTO_FOLHA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_EVENTO_FOLHA ON CHEQUE_EVENTO (BANCO, AGENCIA, CONTA, CHEQUE)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_CHEQUE_CONTROLE_FOLHAS')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IDX_CHEQUE_CONTROLE_FOLHAS ON CHEQUE_CONTROLE COMPUTED BY (UPPER(CONTA))';
    IF (NOT EXISTS (SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'CHEQUE_TALAO_BI')) THEN
        EXECUTE STATEMENT 'CREATE TRIGGER CHEQUE_TALAO_BI FOR CHEQUE_TALAO
            ACTIVE BEFORE INSERT POSITION 0
            AS
            BEGIN
                IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
                    NEW.ID = NEXT VALUE FOR GEN_CHEQUE_TALAO;
            END';
    IF (NOT EXISTS (SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'CHEQUE_EVENTO_BI')) THEN
        EXECUTE STATEMENT 'CREATE TRIGGER CHEQUE_EVENTO_BI FOR CHEQUE_EVENTO
            ACTIVE BEFORE INSERT POSITION 0
            AS
            BEGIN
                IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
                    NEW.ID = NEXT VALUE FOR GEN_CHEQUE_EVENTO;
            END';
END^
SET TERM ; ^
COMMIT;
GRANT USAGE ON SEQUENCE GEN_CHEQUE_TALAO TO TRIGGER CHEQUE_TALAO_BI;
GRANT USAGE ON SEQUENCE GEN_CHEQUE_EVENTO TO TRIGGER CHEQUE_EVENTO_BI;
COMMIT;
-- Whoever may record printed cheques keeps the ledger: the books, the voids, the
-- events, and gives back a leaf taken and not printed.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE grantee VARCHAR(63);
DECLARE grantee_type SMALLINT;
DECLARE target VARCHAR(80);
BEGIN
    FOR SELECT DISTINCT TRIM(P.RDB$USER), P.RDB$USER_TYPE FROM RDB$USER_PRIVILEGES P
        WHERE P.RDB$RELATION_NAME = 'CHEQUE_CONTROLE' AND P.RDB$PRIVILEGE = 'I'
          AND P.RDB$USER_TYPE IN (8, 13)
          AND NOT EXISTS (SELECT 1 FROM RDB$USER_PRIVILEGES K
                          WHERE K.RDB$RELATION_NAME = 'CHEQUE_EVENTO' AND K.RDB$PRIVILEGE = 'I'
                            AND K.RDB$USER = P.RDB$USER AND K.RDB$USER_TYPE = P.RDB$USER_TYPE)
        INTO :grantee, :grantee_type DO
    BEGIN
        IF (grantee = 'PUBLIC') THEN
            target = 'PUBLIC';
        ELSE IF (grantee_type = 13) THEN
            target = 'ROLE "' || grantee || '"';
        ELSE
            target = 'USER "' || grantee || '"';
        EXECUTE STATEMENT 'GRANT SELECT, INSERT, UPDATE, DELETE ON CHEQUE_TALAO TO ' || target;
        EXECUTE STATEMENT 'GRANT SELECT, INSERT ON CHEQUE_INUTILIZADO TO ' || target;
        EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE GEN_CHEQUE_TALAO TO ' || target;
        EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE GEN_CHEQUE_EVENTO TO ' || target;
        EXECUTE STATEMENT 'GRANT DELETE ON CHEQUE_CONTROLE_CHAVE TO ' || target;
        EXECUTE STATEMENT 'GRANT SELECT, INSERT ON CHEQUE_EVENTO TO ' || target;
    END
END^
SET TERM ; ^
COMMIT;
INSERT INTO CHEQUE_ATUALIZACAO (PASSO, DESCRICAO, APLICADO_EM, APLICADO_POR)
SELECT 6, 'Controle de talões: CHEQUE_TALAO, CHEQUE_INUTILIZADO, CHEQUE_EVENTO e suas permissões', CURRENT_TIMESTAMP, CURRENT_USER
FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CHEQUE_ATUALIZACAO WHERE PASSO = 6);
COMMIT;
